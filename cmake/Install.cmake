# What `cmake --install` puts under the prefix: the program and its manual page here, the desktop
# integration files in resources/. The Debian package (debian/) installs this same tree.
include(GNUInstallDirs)

install(TARGETS vexorin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(FILES resources/man/vexorin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
