/*
 * Talks to the X server over one xcb connection, opened in the constructor and closed in the
 * destructor, for tests that drive a program from outside. hazir() must be true before the other
 * methods are used, as they take the connection as working. bul() yields the window id that
 * alan(), resim(), odakla() and kapat() take. Queries wait for their reply, which is malloc'ed by
 * xcb and freed here; a missing reply becomes 0, false or an empty value.
 */
#include "XIstemci.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>

XIstemci::XIstemci(const char* ekran)
{
    // A server whose last client has just gone (a program of an earlier
    // test) starts anew and refuses connections for a moment: try again
    // for a while, many times the moment measured.
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        _c = xcb_connect(ekran, nullptr);
        // xcb_connect() gives an object even on failure, so the error has to be asked for. After
        // 20 seconds the failed connection is kept: hazir() then reports false and the destructor
        // still releases it.
        if (!xcb_connection_has_error(_c) || sure.elapsed() > 20000)
            break;
        xcb_disconnect(_c);
        _c = nullptr;
        QThread::msleep(50);
    }
}

XIstemci::~XIstemci()
{
    if (_c)
        xcb_disconnect(_c);
}

bool XIstemci::hazir() const
{
    return _c && !xcb_connection_has_error(_c);
}

QRect XIstemci::ekran() const
{
    const xcb_screen_t* e = xcb_setup_roots_iterator(xcb_get_setup(_c)).data;
    return QRect(0, 0, e->width_in_pixels, e->height_in_pixels);
}

xcb_window_t XIstemci::_kok() const
{
    return xcb_setup_roots_iterator(xcb_get_setup(_c)).data->root;
}

xcb_window_t XIstemci::bul(const QByteArray& baslik, bool gizliDahil)
{
    xcb_query_tree_reply_t* agac = xcb_query_tree_reply(_c, xcb_query_tree(_c, _kok()), nullptr);
    if (!agac)
        return 0;
    xcb_window_t bulunan = 0;
    const xcb_window_t* cocuklar = xcb_query_tree_children(agac);
    // Children come in stacking order, bottom first, so of several matches the lowest wins.
    for (int i = 0; i < xcb_query_tree_children_length(agac) && !bulunan; ++i) {
        if (_ad(cocuklar[i]) == baslik && (gizliDahil || _anaPencereGorunur(cocuklar[i])) && !_gecici(cocuklar[i]))
            bulunan = cocuklar[i];
    }
    free(agac);
    return bulunan;
}

QRect XIstemci::alan(xcb_window_t w)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(_c, xcb_get_geometry(_c, w), nullptr);
    if (!g)
        return {};
    const QRect r(g->x, g->y, g->width, g->height);
    free(g);
    return r;
}

QImage XIstemci::resim(xcb_window_t w)
{
    const QRect r = alan(w);
    if (r.isEmpty())
        return {};
    // Read from the root, not from w, so that whatever covers the window is in the picture.
    xcb_get_image_reply_t* g = xcb_get_image_reply(
        _c,
        xcb_get_image(_c, XCB_IMAGE_FORMAT_Z_PIXMAP, _kok(), int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                      uint16_t(r.height()), ~0u),
        nullptr);
    if (!g)
        return {};
    // A 24-bit screen sends four bytes a pixel, blue first: Qt's RGB32.
    QImage sonuc;
    const int uzunluk = xcb_get_image_data_length(g);
    // The QImage only borrows the reply's bytes, so copy() must come before free(). A 100x50
    // window needs 20000 bytes.
    if (g->depth == 24 && uzunluk == r.width() * r.height() * 4)
        sonuc = QImage(xcb_get_image_data(g), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32).copy();
    free(g);
    return sonuc;
}

void XIstemci::odakla(xcb_window_t w)
{
    xcb_set_input_focus(_c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    // No reply is awaited here, so without the flush the request could stay in xcb's buffer.
    xcb_flush(_c);
}

void XIstemci::kapat(xcb_window_t w)
{
    xcb_client_message_event_t olay{};
    olay.response_type = XCB_CLIENT_MESSAGE;
    olay.format = 32;
    olay.window = w;
    olay.type = _atom("WM_PROTOCOLS");
    olay.data.data32[0] = _atom("WM_DELETE_WINDOW");
    olay.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(_c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&olay));
    xcb_flush(_c);
}

QByteArray XIstemci::_ad(xcb_window_t w)
{
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        _c, xcb_get_property(_c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
    if (!p)
        return {};
    const QByteArray sonuc(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
    free(p);
    return sonuc;
}

bool XIstemci::_anaPencereGorunur(xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(_c, xcb_get_window_attributes(_c, w), nullptr);
    if (!a)
        return false;
    const bool sonuc = a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect;
    free(a);
    return sonuc;
}

bool XIstemci::_gecici(xcb_window_t w)
{
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        _c, xcb_get_property(_c, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (!p)
        return false;
    const bool sonuc = xcb_get_property_value_length(p) > 0;
    free(p);
    return sonuc;
}

xcb_atom_t XIstemci::_atom(const char* isim)
{
    // The 0 has the server create an unknown atom, so XCB_ATOM_NONE means the request failed.
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(_c, xcb_intern_atom(_c, 0, uint16_t(strlen(isim)), isim), nullptr);
    if (!r)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = r->atom;
    free(r);
    return a;
}
