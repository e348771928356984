/*
 * Speaks to the X server over Qt's own connection, reading and writing window properties and
 * sending events by hand. Each public function first gets that connection and gives up quietly
 * without it, so other platforms pass through unharmed. Questions wait for the server's reply,
 * while property changes and events are only queued and need a flush. The frame request is the one
 * that also waits for the window manager, by polling a property up to a time limit.
 */
#include "DesktopX11.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// How long the manager may take to answer; a manager that never answers costs this once a window.
constexpr int PrazoRespostaMs = 150;

// xcb hands out replies allocated with malloc, so they must go back through free, not delete.
struct TLibera {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TResposta = std::unique_ptr<T, TLibera>;

// The connection stays Qt's: callers use it but must never disconnect it.
xcb_connection_t* Conexao()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The 0 asks the server to create a missing name, so a valid atom says nothing about the manager's
// support; that is what Suportado checks.
xcb_atom_t Atomo(xcb_connection_t* c, const char* nome)
{
    TResposta<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : XCB_ATOM_NONE;
}

xcb_window_t Raiz(xcb_connection_t* c, xcb_window_t janela)
{
    TResposta<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, janela), nullptr));
    return r ? r->root : XCB_WINDOW_NONE;
}

// Whether the running manager says it handles `atomo` (_NET_SUPPORTED on the root window).
bool Suportado(xcb_connection_t* c, xcb_window_t raiz, xcb_atom_t atomo)
{
    const xcb_atom_t suportados = Atomo(c, "_NET_SUPPORTED");
    // The 4096 counts 32-bit units, so at most 4096 atoms are read.
    TResposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, raiz, suportados, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!r || r->format != 32)
        return false;
    const auto* lista = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    // The length comes in bytes: 240 bytes make 60 atoms.
    const int n = xcb_get_property_value_length(r.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < n; ++i)
        if (lista[i] == atomo)
            return true;
    return false;
}

// `margens` is written only on success; an absent property has format 0 and fails the test.
bool LeExtensoes(xcb_connection_t* c, xcb_window_t janela, xcb_atom_t extensoes, QMargins& margens)
{
    TResposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, janela, extensoes, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->format != 32 || r->value_len != 4)
        return false;
    // Left, right, top, bottom.
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // QMargins takes left, top, right, bottom, so the middle values swap: 1, 1, 24, 2 becomes (1,
    // 24, 1, 2).
    margens = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    return true;
}

} // namespace

QMargins MolduraPedidaAoX11(QWidget& janela)
{
    xcb_connection_t* c = Conexao();
    if (!c || !janela.isWindow())
        return {};
    // On a widget not yet shown, winId() creates the native window, giving the request an id to
    // name.
    const auto id = xcb_window_t(janela.winId());
    const xcb_window_t raiz = Raiz(c, id);
    const xcb_atom_t pedido = Atomo(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extensoes = Atomo(c, "_NET_FRAME_EXTENTS");
    if (!raiz || !pedido || !extensoes || !Suportado(c, raiz, pedido))
        return {};
    // An answer left from an earlier mapping would be taken for this one's.
    xcb_delete_property(c, id, extensoes);
    xcb_client_message_event_t evento;
    std::memset(&evento, 0, sizeof evento);
    evento.response_type = XCB_CLIENT_MESSAGE;
    evento.format = 32;
    evento.window = id;
    evento.type = pedido;
    // Sent to the root with these masks, the event reaches the manager, which listens there for
    // substructure redirection.
    xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&evento));
    xcb_flush(c);
    QElapsedTimer relogio;
    relogio.start();
    QMargins margens;
    // Blocks the calling thread, with a server round trip per try; the property is read at least
    // once before the time limit counts.
    while (!LeExtensoes(c, id, extensoes, margens)) {
        if (relogio.elapsed() > PrazoRespostaMs)
            return {};
        QThread::msleep(2);
    }
    return margens;
}

void DonoParaOX11(QWindow& janela)
{
    xcb_connection_t* c = Conexao();
    QWindow* dono = janela.transientParent();
    // handle() is tested first because winId() would create a native window that does not exist
    // yet.
    if (!c || !dono || !janela.handle() || !dono->handle())
        return;
    const auto id = xcb_window_t(janela.winId());
    const auto idDono = xcb_window_t(dono->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &idDono);
    xcb_flush(c);
}

std::optional<QPoint> LugarNoX11(QWindow& janela)
{
    xcb_connection_t* c = Conexao();
    if (!c || !janela.handle())
        return std::nullopt;
    const auto id = xcb_window_t(janela.winId());
    const xcb_window_t raiz = Raiz(c, id);
    if (!raiz)
        return std::nullopt;
    // Translates the window's own (0, 0) to the root, which holds even when the manager has put
    // the window inside a frame.
    TResposta<xcb_translate_coordinates_reply_t> r(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, raiz, 0, 0), nullptr));
    if (!r)
        return std::nullopt;
    return QPoint(r->dst_x, r->dst_y);
}

void AcertaLugarSabidoX11(QWindow& janela)
{
    xcb_connection_t* c = Conexao();
    // A child window's geometry is relative to its parent, so root coordinates would not fit it.
    if (!c || !janela.handle() || !janela.isTopLevel())
        return;
    const std::optional<QPoint> lugar = LugarNoX11(janela);
    const auto id = xcb_window_t(janela.winId());
    // Only the size is used from this reply: its x and y are relative to the X parent, which may
    // be the manager's frame.
    TResposta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!lugar || !g || (janela.geometry().topLeft() == *lugar && janela.geometry().size() == QSize(g->width, g->height)))
        return;
    xcb_configure_notify_event_t evento;
    std::memset(&evento, 0, sizeof evento);
    evento.response_type = XCB_CONFIGURE_NOTIFY;
    evento.event = id;
    evento.window = id;
    evento.above_sibling = XCB_WINDOW_NONE;
    evento.x = int16_t(lugar->x());
    evento.y = int16_t(lugar->y());
    evento.width = g->width;
    evento.height = g->height;
    evento.border_width = 0;
    evento.override_redirect = 0;
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&evento));
    xcb_flush(c);
}
