/*
 * Asks the X11 window manager, through the _NET_ window-manager atoms on the XCB connection, what
 * frame it will give a window that is created but not yet mapped. The three atoms are interned in
 * one batch, the root window's supported list is checked for the request, and the request goes to
 * the root window. The window's extents property is then polled about once a millisecond for up to
 * kPatienceMs. Any failed step gives no margins, and the caller then places the window by its
 * client size alone.
 */
#include "FrameExtents.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace frame_extents {

namespace {

// A window manager that supports the request answers within a round trip or two.
constexpr int kPatienceMs = 200;

// XCB hands back each reply in memory from malloc that the caller must release, so Reply frees it
// with std::free on every return path.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, asked, nullptr));
    // A failed interning gives XCB_ATOM_NONE, so Supported finds no matching atom and
    // BeforeMapping gives up instead of sending a request of no type.
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t length)
{
    // Sends the request and blocks on its reply. With no error pointer, an error reply comes back
    // as an empty Reply. Length counts 32-bit units, starting at offset 0.
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, length), nullptr));
}

bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported, xcb_atom_t feature)
{
    const auto reply = Property(connection, root, supported, XCB_ATOM_ATOM, 1024);
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by 4 gives the number of 32-bit atoms. A list
    // longer than 1024 atoms is cut short at the server.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == feature) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<QMargins> BeforeMapping(const QWindow& window)
{
    // The offscreen platform offers the same interface, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1StringView("xcb") || connection == nullptr) {
        return std::nullopt;
    }
    const auto native = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // All three asked at once: one round trip to the server instead of three before the map.
    const xcb_intern_atom_cookie_t askedSupported = AskAtom(connection, "_NET_SUPPORTED");
    const xcb_intern_atom_cookie_t askedRequest = AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_intern_atom_cookie_t askedExtents = AskAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t supported = Atom(connection, askedSupported);
    const xcb_atom_t request = Atom(connection, askedRequest);
    const xcb_atom_t extents = Atom(connection, askedExtents);
    if (!Supported(connection, root, supported, request)) {
        return std::nullopt;
    }
    // Window types and flags are on the window by now, so the answer is the frame it will get.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    // The window manager selects substructure redirect on the root, so a message sent there with
    // these masks reaches it. Propagate is off.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kPatienceMs) {
        const auto reply = Property(connection, native, extents, XCB_ATOM_CARDINAL, 4);
        // Until the window manager answers, the property is missing and its value length is 0.
        // Sixteen bytes means four 32-bit sides.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
            // Left, right, top, bottom.
            return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
        }
        // Each poll is a full round trip. With a 1 ms sleep, a silent window manager costs about
        // 200 polls on the calling thread before the call gives no answer.
        QThread::msleep(1);
    }
    return std::nullopt;
}

} // namespace frame_extents
