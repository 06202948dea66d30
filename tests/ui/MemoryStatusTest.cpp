// The memory status over Linux: the figures of a meminfo text, and the running system's
// total against the kernel's own sysinfo(), also where the meminfo file fails.
#include "MemoryStatus.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/sysinfo.h>

#include <climits>
#include <sstream>

class MemoryStatusTest : public QObject {
    Q_OBJECT
private slots:
    void figuresOfMeminfo_data();
    void figuresOfMeminfo();
    void figuresOfSysinfo_data();
    void figuresOfSysinfo();
    void systemTotalIsTheKernels();
    void kernelFiguresWhereMeminfoFails_data();
    void kernelFiguresWhereMeminfoFails();
};

void MemoryStatusTest::figuresOfMeminfo_data()
{
    QTest::addColumn<QString>("meminfo");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<uint>("load");

    // Trace: 8157440 of 16314880 kB available is exactly half, so the load is 50. The total is
    // reported in bytes: the kB figure times 1024.
    QTest::newRow("kernel text, half in use")
        << "MemTotal:       16314880 kB\nMemFree:         1024000 kB\nMemAvailable:    8157440 kB\n"
           "Buffers:          300000 kB\nCached:          6000000 kB\nSwapTotal:       2097148 kB\n"
        << quint64(16314880) * 1024 << 50u;
    // 67108864 kB is 64 GiB in bytes, past 32 bits; a quarter available leaves 75 per cent in use.
    QTest::newRow("above 4 GiB") << "MemTotal: 67108864 kB\nMemAvailable: 16777216 kB\n"
                                 << quint64(68719476736) << 75u;
    // Load is the used share rounded to the nearest per cent, halves up: 1 kB of 200 in use is 0.5
    // per cent, so 1.
    QTest::newRow("half a per cent rounds up") << "MemTotal: 200 kB\nMemAvailable: 199 kB\n"
                                               << quint64(204800) << 1u;
    // 4 of 1000 kB in use is 0.4 per cent, so 0.
    QTest::newRow("below half a per cent rounds down") << "MemTotal: 1000 kB\nMemAvailable: 996 kB\n"
                                                       << quint64(1024000) << 0u;
    // 99 of 200 kB in use is 49.5 per cent, so 50.
    QTest::newRow("49.5 per cent rounds up") << "MemTotal: 200 kB\nMemAvailable: 101 kB\n"
                                             << quint64(204800) << 50u;
    QTest::newRow("all in use") << "MemTotal: 4096 kB\nMemAvailable: 0 kB\n" << quint64(4194304) << 100u;
    // More available than total gives a load of 0, and the total is still reported.
    QTest::newRow("more available than total") << "MemTotal: 4096 kB\nMemAvailable: 5000 kB\n"
                                               << quint64(4194304) << 0u;
    // Without MemAvailable, free 100, buffers 50 and cached 250 make 400 of 1000 kB available.
    // That leaves 600 in use, 60 per cent.
    QTest::newRow("old kernel: free, buffers and cached are available")
        << "MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n"
        << quint64(1024000) << 60u;
    // Without MemTotal nothing is reported, not even the load.
    QTest::newRow("no MemTotal") << "MemFree: 100 kB\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    QTest::newRow("empty") << "" << quint64(0) << 0u;
    // The largest total whose bytes fit in 64 bits, and exact rounding at its size.
    QTest::newRow("largest total, a half per cent in use")
        << "MemTotal: 18014398509481800 kB\nMemAvailable: 17924326516934391 kB\n"
        << quint64(18014398509481800) * 1024 << 1u;
    // With the row before: 2^54 kB is 2^64 bytes, so these totals fit just below it. The row
    // before has 90071992547409 kB in use, exactly a two-hundredth of the total, a half per cent,
    // so 1. This row has 1 kB less in use, so 0. A double cannot hold every integer at this size,
    // so only exact arithmetic tells the two rows apart.
    QTest::newRow("largest total, just below a half per cent in use")
        << "MemTotal: 18014398509481800 kB\nMemAvailable: 17924326516934392 kB\n"
        << quint64(18014398509481800) * 1024 << 0u;
    // 2^54 − 1 kB is 2^64 − 1024 bytes, the largest kB figure that fits. With 1 kB available the
    // share in use is just under 100 per cent, which rounds to 100.
    QTest::newRow("2^54 - 1 kB, all but 1 kB in use")
        << "MemTotal: 18014398509481983 kB\nMemAvailable: 1 kB\n"
        << quint64(18446744073709550592u) << 100u;
    // Absurd figures: none of the text is believed.
    QTest::newRow("negative total") << "MemTotal: -1 kB\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    // 2^54 kB is exactly 2^64 bytes, one past what 64 bits hold.
    QTest::newRow("total whose bytes pass 64 bits") << "MemTotal: 18014398509481984 kB\nMemAvailable: 50 kB\n"
                                                    << quint64(0) << 0u;
    QTest::newRow("total beyond 64 bits in kilobytes")
        << "MemTotal: 18446744073709551617 kB\nMemAvailable: 50 kB\n"
        << quint64(0) << 0u;
    QTest::newRow("total not a number") << "MemTotal: many kB\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    // A leading plus sign is rejected, though many number parsers accept it.
    QTest::newRow("total with a sign") << "MemTotal: +4096 kB\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    QTest::newRow("total in another unit") << "MemTotal: 16 GB\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    QTest::newRow("total without a unit") << "MemTotal: 4096\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    // The unit must be parted from the number by a space.
    QTest::newRow("total with a tail") << "MemTotal: 4096kB\nMemAvailable: 50 kB\n" << quint64(0) << 0u;
    QTest::newRow("zero total") << "MemTotal: 0 kB\nMemAvailable: 0 kB\n" << quint64(0) << 0u;
    // A bad available figure discards the total as well.
    QTest::newRow("negative available") << "MemTotal: 4096 kB\nMemAvailable: -1 kB\n" << quint64(0) << 0u;
    QTest::newRow("available not a number") << "MemTotal: 4096 kB\nMemAvailable: ? kB\n" << quint64(0) << 0u;
    // Buffers and cached alone do not count without MemFree or MemAvailable.
    QTest::newRow("neither available nor free") << "MemTotal: 4096 kB\nBuffers: 50 kB\nCached: 250 kB\n"
                                                << quint64(0) << 0u;
    QTest::newRow("old kernel, free not a number")
        << "MemTotal: 1000 kB\nMemFree: x kB\nBuffers: 50 kB\nCached: 250 kB\n"
        << quint64(0) << 0u;
}

void MemoryStatusTest::figuresOfMeminfo()
{
    QFETCH(QString, meminfo);
    QFETCH(quint64, total);
    QFETCH(uint, load);
    std::istringstream text(meminfo.toStdString());
    // Reads the figures from any stream, so each row's text is parsed without touching a file.
    const MEMORYSTATUS status = memory_status::FromMeminfo(text);
    QCOMPARE(quint64(status.dwTotalPhys), total);
    QCOMPARE(uint(status.dwMemoryLoad), load);
}

void MemoryStatusTest::figuresOfSysinfo_data()
{
    // The record's amounts are unsigned long: 32 bits on a 32-bit processor, 64 on others.
    QTest::addColumn<quint64>("totalram");
    QTest::addColumn<quint64>("freeram");
    QTest::addColumn<quint64>("bufferram");
    QTest::addColumn<uint>("unit");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<uint>("load");

    // Trace: free 4194304 and buffers 1048576 make 5242880 available of 16777216, leaving 11534336
    // in use. That is 68.75 per cent, which rounds to 69.
    QTest::newRow("bytes") << quint64(16777216) << quint64(4194304) << quint64(1048576) << 1u
                           << quint64(16777216) << 69u;
    // 2097152 pages of 4096 bytes is 8 GiB in bytes; a quarter free leaves 75 per cent in use.
    QTest::newRow("8 GiB in pages, as a 32-bit kernel counts them")
        << quint64(2097152) << quint64(524288) << quint64(0) << 4096u << quint64(8589934592) << 75u;
    // ULONG_MAX + 2 would wrap around to 1. The load of 0 requires the sum to be taken as at least
    // the total.
    QTest::newRow("free and buffers together past the largest amount")
        << quint64(ULONG_MAX) << quint64(ULONG_MAX) << quint64(2) << 1u << quint64(ULONG_MAX) << 0u;
    constexpr quint64 share = ULONG_MAX / 200; // a half per cent of the largest total a record counts
    // 101 of 200 shares in use is 50.5 per cent, so 51. The next row frees one more byte, putting
    // it just below, so 50.
    QTest::newRow("largest total, 50.5 per cent in use")
        << 200 * share << 99 * share << quint64(0) << 1u << 200 * share << 51u;
    QTest::newRow("largest total, just below 50.5 per cent in use")
        << 200 * share << 99 * share + 1 << quint64(0) << 1u << 200 * share << 50u;
    // One unit of UINT_MAX bytes with none free gives a total of UINT_MAX bytes and a load of 100.
    QTest::newRow("largest unit") << quint64(1) << quint64(0) << quint64(0) << uint(UINT_MAX)
                                  << quint64(UINT_MAX) << 100u;
    if (sizeof(unsigned long) > 4) { // only 64-bit amounts can pass 64 bits in bytes
        // ULONG_MAX units of 2 bytes are more than 2^64 bytes, so nothing is reported.
        QTest::newRow("total whose bytes pass 64 bits")
            << quint64(ULONG_MAX) << quint64(0) << quint64(0) << 2u << quint64(0) << 0u;
    }
    // A unit of 0, or a total of 0, reports nothing.
    QTest::newRow("no unit") << quint64(4096) << quint64(0) << quint64(0) << 0u << quint64(0) << 0u;
    QTest::newRow("no total") << quint64(0) << quint64(0) << quint64(0) << 1u << quint64(0) << 0u;
}

void MemoryStatusTest::figuresOfSysinfo()
{
    QFETCH(quint64, totalram);
    QFETCH(quint64, freeram);
    QFETCH(quint64, bufferram);
    QFETCH(uint, unit);
    QFETCH(quint64, total);
    QFETCH(uint, load);
    // Zero-initialised, so every field the rows do not set is 0.
    struct sysinfo figures {};
    // The rows keep their amounts within unsigned long on either processor size, so these casts
    // lose nothing.
    figures.totalram = static_cast<unsigned long>(totalram);
    figures.freeram = static_cast<unsigned long>(freeram);
    figures.bufferram = static_cast<unsigned long>(bufferram);
    figures.mem_unit = unit;
    const MEMORYSTATUS status = memory_status::FromSysinfo(figures);
    QCOMPARE(quint64(status.dwTotalPhys), total);
    QCOMPARE(uint(status.dwMemoryLoad), load);
}

void MemoryStatusTest::systemTotalIsTheKernels()
{
    struct sysinfo figures {};
    // sysinfo returns 0 on success.
    QCOMPARE(sysinfo(&figures), 0);
    MEMORYSTATUS status;
    GlobalMemoryStatus(status); // no source set: the running system
    quint64 total = status.dwTotalPhys;
    if (sizeof(figures.totalram) < sizeof(quint64) && figures.mem_unit == 1) {
        // A 32-bit kernel scales its amounts by mem_unit to fit; qemu's user mode hands a 32-bit
        // program the host's in bytes, cut to 32 bits: there only the low bits are comparable.
        total &= ULONG_MAX;
    }
    // The total must equal the kernel's amount times its unit.
    QCOMPARE(total, quint64(figures.totalram) * figures.mem_unit);
    // The load is a percentage and must not exceed 100.
    QVERIFY(status.dwMemoryLoad <= 100);
}

void MemoryStatusTest::kernelFiguresWhereMeminfoFails_data()
{
    QTest::addColumn<QString>("meminfo"); // empty: no such file
    QTest::addColumn<quint64>("total");   // 0: the kernel's own total
    QTest::newRow("no file") << "" << quint64(0);
    QTest::newRow("no MemTotal") << "MemFree: 100 kB\nMemAvailable: 50 kB\n" << quint64(0);
    QTest::newRow("MemTotal without a number") << "MemTotal: many kB\nMemAvailable: 50 kB\n" << quint64(0);
    QTest::newRow("negative total") << "MemTotal: -1 kB\nMemAvailable: 50 kB\n" << quint64(0);
    // 18014398509481985 kB is more than 2^54 kB, so its bytes pass 64 bits.
    QTest::newRow("total whose bytes pass 64 bits") << "MemTotal: 18014398509481985 kB\n" << quint64(0);
    QTest::newRow("zero total") << "MemTotal: 0 kB\nMemAvailable: 0 kB\n" << quint64(0);
    QTest::newRow("available not a number") << "MemTotal: 4096 kB\nMemAvailable: ? kB\n" << quint64(0);
    // Lines that do not parse are passed over. The total of 1000 kB is then 1024000 bytes.
    QTest::newRow("a malformed line before MemTotal is skipped")
        << "HugePages:\ngarbage\nMemTotal: 1000 kB\nMemAvailable: 500 kB\n"
        << quint64(1024000);
}

void MemoryStatusTest::kernelFiguresWhereMeminfoFails()
{
    QFETCH(QString, meminfo);
    QFETCH(quint64, total);
    // The temporary directory, with any file written into it, is removed when directory goes out
    // of scope at the end of the test.
    const QTemporaryDir directory;
    const QString path = directory.filePath("meminfo");
    // With empty text no file is written, so path names a file that does not exist.
    if (!meminfo.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(meminfo.toUtf8());
    }
    struct sysinfo figures {};
    QCOMPARE(sysinfo(&figures), 0);
    // Reads the given path rather than the system's own meminfo.
    const MEMORYSTATUS status = memory_status::ReadFromSystem(path.toLocal8Bit().constData());
    // A total of 0 in the data means the kernel's own total, read just before, is expected
    // instead.
    QCOMPARE(quint64(status.dwTotalPhys), total != 0 ? total : quint64(figures.totalram) * figures.mem_unit);
    QVERIFY(status.dwMemoryLoad <= 100);
}

QTEST_GUILESS_MAIN(MemoryStatusTest)
#include "MemoryStatusTest.moc"
