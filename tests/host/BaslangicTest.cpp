// Starts the built program as a user would: its window appears titled with
// the program's name "Virelsa", closing it ends the process with code 0, and
// a program without its application ends with code 1 and says why.
#include "support/TestOrtam.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#ifdef VIRELSA_TEST_XCB
#include <xcb/xcb.h>
#endif

namespace {

QString programYolu()
{
    return QDir(qEnvironmentVariable("VIRELSA_BIN_DIR")).filePath(QStringLiteral("virelsa"));
}

bool ekranVar()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

// The program on the real X server when there is one, else offscreen.
void baslat(QProcess& surec, const QString& program)
{
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), ekranVar() ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    surec.setProcessEnvironment(ortam);
    surec.start(program, {});
}

#ifdef VIRELSA_TEST_XCB
// A small X client: finds the program's shown top-level window by its
// title, reads its place and asks it to close as a window manager would.
class XIstemci
{
public:
    XIstemci() { _c = xcb_connect(nullptr, nullptr); }
    ~XIstemci()
    {
        if (_c)
            xcb_disconnect(_c);
    }
    bool hazir() const { return _c && !xcb_connection_has_error(_c); }

    // The first viewable main window titled `baslik`, or 0. Popups and
    // tooltips (override-redirect) and dialogs (transient for another
    // window) are skipped: Qt gives an untitled window the program's name.
    xcb_window_t bul(const QByteArray& baslik)
    {
        const xcb_screen_t* ekran = xcb_setup_roots_iterator(xcb_get_setup(_c)).data;
        xcb_query_tree_reply_t* agac = xcb_query_tree_reply(_c, xcb_query_tree(_c, ekran->root), nullptr);
        if (!agac)
            return 0;
        xcb_window_t bulunan = 0;
        const xcb_window_t* cocuklar = xcb_query_tree_children(agac);
        for (int i = 0; i < xcb_query_tree_children_length(agac) && !bulunan; ++i) {
            if (ad(cocuklar[i]) == baslik && anaPencereGorunur(cocuklar[i]) && !gecici(cocuklar[i]))
                bulunan = cocuklar[i];
        }
        free(agac);
        return bulunan;
    }

    QRect alan(xcb_window_t w)
    {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(_c, xcb_get_geometry(_c, w), nullptr);
        if (!g)
            return {};
        const QRect r(g->x, g->y, g->width, g->height);
        free(g);
        return r;
    }

    void kapat(xcb_window_t w)
    {
        xcb_client_message_event_t olay{};
        olay.response_type = XCB_CLIENT_MESSAGE;
        olay.format = 32;
        olay.window = w;
        olay.type = atom("WM_PROTOCOLS");
        olay.data.data32[0] = atom("WM_DELETE_WINDOW");
        olay.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(_c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&olay));
        xcb_flush(_c);
    }

private:
    QByteArray ad(xcb_window_t w)
    {
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            _c, xcb_get_property(_c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        if (!p)
            return {};
        const QByteArray sonuc(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
        free(p);
        return sonuc;
    }
    bool anaPencereGorunur(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(_c, xcb_get_window_attributes(_c, w), nullptr);
        if (!a)
            return false;
        const bool sonuc = a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect;
        free(a);
        return sonuc;
    }
    bool gecici(xcb_window_t w)
    {
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            _c, xcb_get_property(_c, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (!p)
            return false;
        const bool sonuc = xcb_get_property_value_length(p) > 0;
        free(p);
        return sonuc;
    }
    xcb_atom_t atom(const char* isim)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(_c, xcb_intern_atom(_c, 0, uint16_t(strlen(isim)), isim), nullptr);
        if (!r)
            return XCB_ATOM_NONE;
        const xcb_atom_t a = r->atom;
        free(r);
        return a;
    }

    xcb_connection_t* _c = nullptr;
};
#endif

// The executable and its libraries without the data folder.
QString veriKlasorsuzKopya(QTemporaryDir& gecici)
{
    const QDir bin(qEnvironmentVariable("VIRELSA_BIN_DIR"));
    for (const QString& ad : bin.entryList({QStringLiteral("virelsa"), QStringLiteral("*.so")}, QDir::Files))
        QFile::copy(bin.filePath(ad), gecici.filePath(ad));
    QFile::setPermissions(gecici.filePath(QStringLiteral("virelsa")),
                          QFile::permissions(bin.filePath(QStringLiteral("virelsa"))));
    return gecici.filePath(QStringLiteral("virelsa"));
}

} // namespace

TEST(Baslangic, OpensTheVirelsaWindowAndClosingItExitsWithZero)
{
    ASSERT_TRUE(QFile::exists(programYolu())) << programYolu().toStdString();
#ifndef VIRELSA_TEST_XCB
    GTEST_SKIP() << "built without libxcb: the window cannot be found from outside";
#else
    if (!ekranVar())
        GTEST_SKIP() << "no X server (DISPLAY is not set); scripts/test.sh runs this under xvfb-run";
    XIstemci x;
    ASSERT_TRUE(x.hazir()) << "cannot reach the X server";

    QElapsedTimer sure;
    sure.start();
    QProcess surec;
    baslat(surec, programYolu());
    ASSERT_TRUE(surec.waitForStarted(5000));

    // Generous limits: a loaded CI machine runs many tests beside this one.
    // Waiting through the process (not sleeping) keeps draining its output,
    // so a chatty start cannot block on a full pipe.
    xcb_window_t pencere = 0;
    while (!pencere && sure.elapsed() < 45000 && surec.state() == QProcess::Running) {
        surec.waitForFinished(50);
        pencere = x.bul("Virelsa");
    }
    ASSERT_NE(pencere, 0u) << "no window titled \"Virelsa\" was shown; stderr: "
                           << surec.readAllStandardError().toStdString();
    const qint64 acilis = sure.elapsed();
    EXPECT_EQ(x.alan(pencere), QRect(10, 10, 1280, 720));

    x.kapat(pencere);
    ASSERT_TRUE(surec.waitForFinished(30000)) << "the program did not end after its window was closed";
    EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(surec.exitCode(), 0) << surec.readAllStandardError().toStdString();
    std::printf("start: window shown after %lld ms, process ended after %lld ms\n", acilis, sure.elapsed());
#endif
}

TEST(Baslangic, AMissingOrBrokenApplicationEndsWithOneAndAClearMessage)
{
    struct Durum {
        const char* ad;
        QByteArray appIcerik; // empty: no data/app.so at all
        const char* beklenenMesaj;
    };
    const Durum tablo[] = {
        {"eksik", {}, "is missing"},
        {"bozuk", QByteArray("bir kitaplik degil"), "cannot be loaded"},
    };
    for (const Durum& d : tablo) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir gecici;
        ASSERT_TRUE(gecici.isValid());
        const QString program = veriKlasorsuzKopya(gecici);
        if (!d.appIcerik.isEmpty()) {
            QDir(gecici.path()).mkpath(QStringLiteral("data"));
            QFile f(gecici.filePath(QStringLiteral("data/app.so")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(d.appIcerik);
        }
        QProcess surec;
        baslat(surec, program);
        ASSERT_TRUE(surec.waitForFinished(30000)) << "the program kept running without its application";
        EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(surec.exitCode(), 1);
        const QString hata = QString::fromLocal8Bit(surec.readAllStandardError());
        EXPECT_TRUE(hata.contains(QStringLiteral("data/app.so"))) << hata.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromLatin1(d.beklenenMesaj))) << hata.toStdString();
    }
}
