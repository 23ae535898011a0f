// The program as users get it: the built `virelsa` with its data/app.so and
// plug-ins, started from a fresh home on an X server of its own and used
// through its window alone, by mouse and keyboard, the way a new user goes:
// the profession question, a hall, a student, a course with that student, a
// new plan with the course ticked, a date and the hall, save (which seats the
// students), and one report opened as a file. The program must live through
// it all; the records, the seating and the report are checked from outside
// (the exam data base with SQLite, the report with pdftotext). Last, a new
// plan typed and ticked is not lost to the window's close, nor to closes
// that come while its question or the form's own is open: the question
// comes, Enter keeps it, and only "discard" ends the program. Then the
// program starts again with what it kept, on a screen of 1024 x 768: its
// window lies inside the screen, a plan is saved by a click on Save, and a
// close over its documents asks nothing, all being saved, and ends it.
//
// Every other test links the libraries into a program of its own, in an
// order of its own: none of them runs the app.so that users get.
//
// Each step waits for what it leads to, read from the screen (a few pixels
// of the known layout, once the picture has stopped changing), the data base
// or the files, with a deadline generous enough for a loaded machine and the
// sanitizer build. With ANA_YOL_RESIM set to a folder, the screen of every
// step is kept there.
#include "XIstemci.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

// How long one step may take.
constexpr int adimSuresi = 90000;
// The picture counts as still once it has not changed for this long.
constexpr int durgunSure = 500;

// Places in the 1280x720 window, as the screens lay them out today.
namespace yer {
constexpr QPoint ogretmenSatiri{400, 134};
constexpr QPoint planlarDugmesi{624, 324};
constexpr QPoint salonlarKarti{313, 497};
constexpr QPoint ogrencilerKarti{933, 497};
constexpr QPoint derslerKarti{313, 643};
constexpr QPoint ekleDugmesi{1204, 676};
// The course form's check box of the class's students.
constexpr QPoint dersSiniflarKutusu{46, 346};
// The plan form: the date field, the page tabs, the first row's check box
// on the course and hall pages, and the save button.
constexpr QPoint tarihAlani{420, 225};
constexpr QPoint dersSekmesi{470, 74};
constexpr QPoint salonSekmesi{778, 74};
constexpr QPoint planDersKutusu{36, 202};
constexpr QPoint planSalonKutusu{36, 197};
constexpr QPoint planKaydet{1215, 28};
// The file screen's first document, and its sheet's "Open file" row.
constexpr QPoint ilkDosya{624, 98};
constexpr QPoint dosyayiAc{416, 626};

// The same places in a window of another width: what sits at the right
// edge or in the middle moves with it.
QPoint sagda(QPoint p, int genislik)
{
    return {p.x() + genislik - 1280, p.y()};
}
QPoint ortada(QPoint p, int genislik)
{
    return {p.x() + (genislik - 1280) / 2, p.y()};
}
} // namespace yer

// ---------------------------------------------------------------- what the screen shows

int parlaklik(QRgb c)
{
    return qGray(c);
}

bool yakin(const QImage& r, QPoint p, QColor renk, int tolerans = 30)
{
    const QColor c = r.pixelColor(p);
    return std::abs(c.red() - renk.red()) <= tolerans && std::abs(c.green() - renk.green()) <= tolerans &&
           std::abs(c.blue() - renk.blue()) <= tolerans;
}

// The theme's main colour, also under the mouse.
bool mor(const QImage& r, QPoint p)
{
    const QColor c = r.pixelColor(p);
    return c.blue() - c.red() > 50 && c.red() < 130;
}

// White, as dialogs and buttons are; the screens' light background is not.
bool beyaz(const QImage& r, QPoint p)
{
    const QColor c = r.pixelColor(p);
    return c.red() >= 252 && c.green() >= 252 && c.blue() >= 252;
}

// A dialog, sheet, tour or panel dims everything under it, out to the
// window's edges.
bool karartildi(const QImage& r)
{
    return parlaklik(r.pixel(10, r.height() - 10)) < 160 && parlaklik(r.pixel(r.width() - 10, 110)) < 160;
}

bool meslekSorusu(const QImage& r)
{
    return !karartildi(r) && yakin(r, {50, 134}, QColor(67, 67, 151)) && yakin(r, {50, 246}, QColor(46, 125, 50)) &&
           yakin(r, {50, 358}, QColor(96, 125, 139));
}

// The main screen with nothing over it: its title band and the plans button.
bool anaEkran(const QImage& r)
{
    return !karartildi(r) && mor(r, {190, 90}) && beyaz(r, yer::ortada({624, 300}, r.width()));
}

// A list of records has its add button at the bottom corner; their forms do not.
bool kayitListesi(const QImage& r)
{
    return !karartildi(r) && mor(r, {190, 28}) && mor(r, yer::sagda({1186, 658}, r.width()));
}

bool kayitFormu(const QImage& r)
{
    return !karartildi(r) && mor(r, {190, 28}) && !mor(r, yer::sagda({1186, 658}, r.width()));
}

// A question in the middle of the dimmed screen: white across its middle,
// where a line of its text may lie (most of a line is the space between
// letters).
bool soru(const QImage& r)
{
    if (!karartildi(r))
        return false;
    int beyazlar = 0;
    for (int x = r.width() / 2 - 150; x < r.width() / 2 + 150; ++x)
        beyazlar += beyaz(r, {x, r.height() / 2});
    return beyazlar > 150;
}

// An empty check box draws its frame; a ticked one is filled.
bool isaretKutusu(const QImage& r, QPoint p)
{
    for (int y = p.y() - 10; y <= p.y() + 10; ++y)
        for (int x = p.x() - 10; x <= p.x() + 10; ++x)
            if (parlaklik(r.pixel(x, y)) < 130)
                return true;
    return false;
}

bool isaretli(const QImage& r, QPoint p)
{
    return mor(r, p + QPoint(-6, -6));
}

// The plan form's page tab that is shown has its title in the main colour.
bool sekmeSecili(const QImage& r, QPoint sekme)
{
    for (int y = sekme.y() - 6; y <= sekme.y() + 6; ++y)
        for (int x = sekme.x() - 25; x <= sekme.x() + 25; ++x)
            if (mor(r, {x, y}))
                return true;
    return false;
}

// The error toast at the bottom of the window (a warning's is amber, a
// success's green).
bool hataBildirimi(const QImage& r)
{
    return yakin(r, yer::ortada({500, 680}, r.width()), QColor(157, 49, 51), 30);
}

// The report settings: the first document's switch is on.
bool raporAyarlari(const QImage& r)
{
    return !karartildi(r) && mor(r, {190, 28}) && mor(r, yer::sagda({1173, 156}, r.width()));
}

// The file screen: the first document's PDF icon.
bool dosyaListesi(const QImage& r)
{
    return yakin(r, {40, 90}, QColor(229, 57, 53), 60) || yakin(r, {40, 90}, QColor(105, 26, 24), 40);
}

// Pixels that differ clearly; a blinking text cursor stays under the limit.
int farkliNokta(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* s1 = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* s2 = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (s1[x] == s2[x])
                continue;
            if (std::abs(qRed(s1[x]) - qRed(s2[x])) > 8 || std::abs(qGreen(s1[x]) - qGreen(s2[x])) > 8 ||
                std::abs(qBlue(s1[x]) - qBlue(s2[x])) > 8)
                ++n;
        }
    }
    return n;
}

constexpr int ayniSayilir = 150;

// ---------------------------------------------------------------- the exam data base

// One number from the program's data base, read beside it as another program
// would; none while the base cannot be read (not there yet, being written).
std::optional<qint64> vtSayi(const QString& yol, const char* sql)
{
    sqlite3* vt = nullptr;
    std::optional<qint64> sonuc;
    if (sqlite3_open_v2(yol.toUtf8().constData(), &vt, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(vt, 200);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(vt, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            sonuc = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(vt);
    return sonuc;
}

// The tables and columns of the exam data base have one-letter names:
// halls k (class c, section d), their blocks l, students c (number c, class d,
// section e, name f), courses a (name c, class d) with their students b
// (course c, student d), plans g (name c, date d, hour e) and their seats h
// (plan c, course d, student e, hall f).
const char* const salonSql = "SELECT count(*) FROM k JOIN l ON l.c = k.a WHERE k.c = 9 AND k.d = 'A' AND l.e = 6";
const char* const ogrenciSql = "SELECT count(*) FROM c WHERE c = 101 AND d = 9 AND e = 'A' AND f = 'Ada Lovelace'";
const char* const dersSql = "SELECT count(*) FROM a JOIN b ON b.c = a.a JOIN c ON c.a = b.d "
                            "WHERE a.c = 'Maths' AND a.d = 9 AND c.f = 'Ada Lovelace'";
const char* const oturmaSql = "SELECT count(*) FROM g JOIN h ON h.c = g.a JOIN c ON c.a = h.e JOIN a ON a.a = h.d "
                              "JOIN k ON k.a = h.f WHERE g.c = 'Midterm' AND g.d > 0 AND g.e = 1 "
                              "AND c.f = 'Ada Lovelace' AND a.c = 'Maths' AND k.c = 9 AND k.d = 'A'";

// ---------------------------------------------------------------- the driver

// Starts the program and drives it through the X server with xdotool, the
// way a user's mouse and keyboard do.
class Surucu
{
public:
    ~Surucu()
    {
        if (_surec.state() != QProcess::NotRunning) {
            _surec.kill();
            _surec.waitForFinished(10000);
        }
    }

    QString ev() const { return _ev.path(); }
    QString veriKlasoru() const { return _ev.filePath(QStringLiteral(".local/share/virelsa")); }
    // Seen as the program sees it: on a small disk of its own, through its
    // mount namespace.
    QString vtYolu() const { return _kok() + veriKlasoru() + QStringLiteral("/virelsa1.db"); }

    // The next start speaks this language (the system's, as a user's desktop
    // gives it: "tr_TR.UTF-8").
    void dilSec(const QString& yerel) { _yerel = yerel; }

    // The next start keeps its data on a disk of `mb` megabytes of its own
    // (a tmpfs in a mount namespace of the program's): false where this
    // machine lets no test mount one.
    bool kucukDiskeKoy(int mb)
    {
        QProcess deneme;
        deneme.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                 QStringLiteral("mount -t tmpfs -o size=1m tmpfs \"$1\""),
                                                 QStringLiteral("sh"), _ev.path()});
        if (!deneme.waitForFinished(30000) || deneme.exitStatus() != QProcess::NormalExit || deneme.exitCode() != 0)
            return false;
        _diskMb = mb;
        return true;
    }

    // Fills the program's small disk to the last byte; false when it is
    // not full after all.
    bool diskiDoldur()
    {
        QFile dolgu(_kok() + veriKlasoru() + QStringLiteral("/dolgu"));
        if (!dolgu.open(QIODevice::WriteOnly))
            return false;
        const QByteArray parca(64 * 1024, 'x');
        for (int i = 0; i < 100000; ++i)
            if (dolgu.write(parca) != parca.size() || !dolgu.flush())
                return true;
        return false;
    }
    void diskiBosalt() { QFile::remove(_kok() + veriKlasoru() + QStringLiteral("/dolgu")); }

    // A fresh home: the program's data, documents and temporary folders lie
    // in it. No address of an outside service is left (the delivered
    // configuration is overridden for this user), so nothing leaves the
    // machine and start-up's cloud and tutorial calls fail at once; the desktop's
    // opener is a stand-in that notes what it was given.
    void hazirla()
    {
        ASSERT_TRUE(_ev.isValid());
        const QDir ev(_ev.path());
        for (const char* klasor : {"Documents", "tmp", "runtime", "bin", ".config", ".cache", ".local/share/virelsa"})
            ASSERT_TRUE(ev.mkpath(QString::fromLatin1(klasor)));
        QFile::setPermissions(ev.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QFile dagitim(QDir(_binKlasoru()).filePath(QStringLiteral("data/virelsa.json")));
        ASSERT_TRUE(dagitim.open(QIODevice::ReadOnly)) << "no delivered configuration at " << dagitim.fileName().toStdString();
        QJsonObject adressiz;
        const QJsonObject teslim = QJsonDocument::fromJson(dagitim.readAll()).object();
        for (auto it = teslim.begin(); it != teslim.end(); ++it)
            if (it.value().toString().startsWith(QLatin1String("http"), Qt::CaseInsensitive))
                adressiz.insert(it.key(), QString());
        QFile kullanici(ev.filePath(QStringLiteral(".local/share/virelsa/virelsa.json")));
        ASSERT_TRUE(kullanici.open(QIODevice::WriteOnly));
        kullanici.write(QJsonDocument(adressiz).toJson());
        kullanici.close();

        _acilanlar = ev.filePath(QStringLiteral("acilanlar.txt"));
        QFile acici(ev.filePath(QStringLiteral("bin/xdg-open")));
        ASSERT_TRUE(acici.open(QIODevice::WriteOnly));
        acici.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + _acilanlar.toUtf8() + "'\n");
        acici.close();
        acici.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The X server the program starts on next (":3"); empty: DISPLAY's.
    // The home stays with what the program kept in it.
    void ekranSec(const QString& ekran)
    {
        _ekran = ekran;
        _pencere = 0;
        _son = {};
        _onceki = {};
    }

    // The built program itself, as scripts/run.sh starts it. Its window
    // must have `boyut` when one is given.
    void baslat(QSize boyut = QSize(1280, 720))
    {
        _x = std::make_unique<XIstemci>(_ekran.isEmpty() ? nullptr : _ekran.toLocal8Bit().constData());
        ASSERT_TRUE(_x->hazir()) << "cannot reach the X server";
        const QString ev = _ev.path();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        for (const QString& ad : ortam.keys()) {
            // Nothing of the test's own set-up, the desktop or the language it runs in.
            if (ad.startsWith(QLatin1String("QT_")) || ad.startsWith(QLatin1String("VIRELSA_")) ||
                ad.startsWith(QLatin1String("XDG_")) || ad.startsWith(QLatin1String("LC_")) ||
                ad == QLatin1String("DESKTOP_SESSION") || ad == QLatin1String("KDE_FULL_SESSION"))
                ortam.remove(ad);
        }
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!_ekran.isEmpty())
            ortam.insert(QStringLiteral("DISPLAY"), _ekran);
        ortam.insert(QStringLiteral("LANG"), _yerel);
        ortam.insert(QStringLiteral("LANGUAGE"), _yerel.section(u'_', 0, 0));
        ortam.insert(QStringLiteral("HOME"), ev);
        ortam.insert(QStringLiteral("XDG_DATA_HOME"), ev + QStringLiteral("/.local/share"));
        ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
        ortam.insert(QStringLiteral("XDG_CACHE_HOME"), ev + QStringLiteral("/.cache"));
        ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), ev + QStringLiteral("/runtime"));
        ortam.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), ev + QStringLiteral("/Documents"));
        ortam.insert(QStringLiteral("TMPDIR"), ev + QStringLiteral("/tmp"));
        // No session bus: the credential store and the desktop's settings
        // answer "none" at once instead of another user's session.
        ortam.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + ev + QStringLiteral("/no-bus"));
        ortam.insert(QStringLiteral("PATH"), ev + QStringLiteral("/bin:") + ortam.value(QStringLiteral("PATH")));
        _surec.setProcessEnvironment(ortam);
        _surec.setProcessChannelMode(QProcess::MergedChannels);
        _surec.setWorkingDirectory(ev);
        const QString program = QDir(_binKlasoru()).filePath(QStringLiteral("virelsa"));
        if (_diskMb > 0) {
            // The data folder, with what the home put in it, moves onto the
            // small disk; the program then takes the shell's place.
            const QString kur = QStringLiteral("k=\"$1\"; shift; cp -a \"$k\" \"$k.once\" && "
                                               "mount -t tmpfs -o size=%1m tmpfs \"$k\" && "
                                               "cp -a \"$k.once/.\" \"$k/\" && exec \"$@\"")
                                    .arg(_diskMb);
            _surec.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), kur,
                                                     QStringLiteral("sh"), veriKlasoru(), program});
        } else {
            _surec.start(program, {});
        }
        ASSERT_TRUE(_surec.waitForStarted(10000)) << _surec.errorString().toStdString();
        _saat.start();
        ASSERT_TRUE(bekle("its window titled \"Virelsa\"", [this] {
            _pencere = _x->bul("Virelsa");
            return _pencere != 0;
        }));
        _alan = _x->alan(_pencere);
        if (boyut.isValid()) {
            ASSERT_EQ(_alan.size(), boyut) << "the places this test clicks are those of a 1280x720 window";
        }
    }

    // The window's place, and the whole screen.
    QRect pencereAlani() const { return _alan; }
    QRect ekranAlani() const { return _x ? _x->ekran() : QRect(); }
    int genislik() const { return _alan.width(); }

    // ---- what the user does

    void tikla(QPoint p)
    {
        const QPoint ekranda = _alan.topLeft() + p;
        _xdotool({QStringLiteral("mousemove"), QString::number(ekranda.x()), QString::number(ekranda.y()),
                  QStringLiteral("click"), QStringLiteral("1")});
    }

    void tus(const QStringList& tuslar)
    {
        _x->odakla(_pencere);
        _xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + tuslar);
    }

    void yaz(const QString& metin)
    {
        _x->odakla(_pencere);
        _xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), metin});
    }

    // ---- what it waits for

    // The picture last taken, and whether the screen has stood still.
    const QImage& ekran() const { return _son; }
    bool durgun(int ms = durgunSure) const { return !_son.isNull() && _durgunSaat.isValid() && _durgunSaat.elapsed() >= ms; }
    // Still, and not the picture of before the step.
    bool degisti() const { return durgun() && farkliNokta(_son, _onceki) > ayniSayilir; }

    std::optional<qint64> vt(const char* sql) const
    {
        if (_kok().isEmpty())
            return vtSayi(vtYolu(), sql);
        // SQLite follows the magic link of the program's root back to this
        // side's folder: the base (and its journal) are read from a copy.
        const QString kopya = _ev.filePath(QStringLiteral("vt-kopyasi.db"));
        for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            QFile::remove(kopya + ek);
            if (QFile::exists(vtYolu() + ek))
                QFile::copy(vtYolu() + ek, kopya + ek);
        }
        return vtSayi(kopya, sql);
    }
    QString acilanDosya() const
    {
        QFile f(_acilanlar);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString ilk = QString::fromUtf8(f.readLine()).trimmed();
        return QUrl(ilk).isLocalFile() ? QUrl(ilk).toLocalFile() : ilk;
    }

    // Polls `kosul` (with a fresh picture of the screen each time) until it
    // holds; a failure when the program ends or the time is over.
    bool bekle(const QString& ne, const std::function<bool()>& kosul, int ms = adimSuresi)
    {
        QElapsedTimer sure;
        sure.start();
        while (true) {
            if (_surec.state() != QProcess::Running) {
                ADD_FAILURE() << "the program ended while the test waited for " << ne.toStdString() << ": " << _sonDurum();
                return false;
            }
            _resimAl();
            if (kosul())
                return true;
            if (sure.elapsed() > ms) {
                ADD_FAILURE() << "no " << ne.toStdString() << " after " << ms / 1000 << " s" << _resimKaydet(QStringLiteral("son"))
                              << "; the program's output so far:\n"
                              << _ciktisi();
                return false;
            }
            // Waiting through the process keeps its output drained.
            _surec.waitForFinished(100);
        }
    }

    // What the step waits for is read from pictures taken after it began.
    void adimBasladi(const QString& ad)
    {
        _onceki = _son;
        _durgunSaat.start();
        ++_adim;
        if (!qEnvironmentVariableIsEmpty("ANA_YOL_RESIM"))
            (void)_resimKaydet(QStringLiteral("%1-once").arg(ad));
    }

    // Asks the window to close as a window manager would.
    void pencereyiKapat() { _x->kapat(_pencere); }

    // The program's window is still shown.
    bool pencereVar() { return _pencere != 0 && _x->bul("Virelsa") == _pencere; }

    // Lets the time pass as a user's pause does, the program's output drained.
    void dur(int ms)
    {
        QElapsedTimer sure;
        sure.start();
        while (sure.elapsed() < ms && _surec.state() == QProcess::Running)
            _surec.waitForFinished(100);
    }

    // The process must end with 0 once its window was closed.
    void bitmesiniBekle()
    {
        ASSERT_TRUE(_surec.waitForFinished(60000)) << "the program did not end after its window was closed"
                                                   << (_resimAl(), _resimKaydet(QStringLiteral("son")));
        EXPECT_EQ(_surec.exitStatus(), QProcess::NormalExit) << _sonDurum();
        EXPECT_EQ(_surec.exitCode(), 0) << _sonDurum();
    }

    qint64 gecen() const { return _saat.elapsed(); }

private:
    static QString _binKlasoru() { return qEnvironmentVariable("VIRELSA_BIN_DIR"); }

    void _xdotool(const QStringList& arg)
    {
        QProcess p;
        if (!_ekran.isEmpty()) {
            QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
            ortam.insert(QStringLiteral("DISPLAY"), _ekran);
            p.setProcessEnvironment(ortam);
        }
        p.start(QStringLiteral("xdotool"), arg);
        ASSERT_TRUE(p.waitForStarted(10000)) << "xdotool cannot be started (scripts/install-deps.sh installs it)";
        ASSERT_TRUE(p.waitForFinished(30000)) << "xdotool " << arg.join(u' ').toStdString() << " did not end";
        ASSERT_EQ(p.exitCode(), 0) << "xdotool " << arg.join(u' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    }

    void _resimAl()
    {
        if (!_pencere)
            return;
        const QImage yeni = _x->resim(_pencere);
        if (yeni.isNull())
            return;
        if (_son.isNull() || farkliNokta(yeni, _son) > ayniSayilir)
            _durgunSaat.start();
        _son = yeni;
    }

    std::string _resimKaydet(const QString& ad)
    {
        if (_son.isNull())
            return {};
        QString klasor = qEnvironmentVariable("ANA_YOL_RESIM");
        if (klasor.isEmpty())
            klasor = QDir::currentPath();
        const QString yol = QDir(klasor).filePath(QStringLiteral("ana_yol_%1_%2.png").arg(_adim, 2, 10, QLatin1Char('0')).arg(ad));
        if (!_son.save(yol))
            return {};
        return " (the screen is in " + yol.toStdString() + ")";
    }

    std::string _ciktisi()
    {
        _cikti += _surec.readAllStandardOutput();
        // The end says why it stopped; a sanitizer's report can be long.
        return _cikti.right(24000).toStdString();
    }

    std::string _sonDurum()
    {
        std::string neden;
        if (_surec.state() != QProcess::NotRunning)
            neden = "still running";
        else if (_surec.exitStatus() == QProcess::CrashExit)
            neden = "killed by signal " + std::to_string(_surec.exitCode()) + " (" + strsignal(_surec.exitCode()) + ")";
        else
            neden = "exit code " + std::to_string(_surec.exitCode());
        return neden + " after " + std::to_string(_saat.elapsed() / 1000) + " s; its output:\n" + _ciktisi();
    }

    // The root the program sees its files under.
    QString _kok() const
    {
        if (_diskMb == 0 || _surec.state() == QProcess::NotRunning)
            return {};
        return QStringLiteral("/proc/%1/root").arg(_surec.processId());
    }

    QTemporaryDir _ev{QDir::tempPath() + QStringLiteral("/virelsa-yol-XXXXXX")};
    QString _yerel = QStringLiteral("en_US.UTF-8");
    int _diskMb = 0;
    QString _acilanlar;
    QProcess _surec;
    QString _ekran;
    std::unique_ptr<XIstemci> _x;
    xcb_window_t _pencere = 0;
    QRect _alan;
    QElapsedTimer _saat;
    QImage _son;
    QImage _onceki;
    QElapsedTimer _durgunSaat;
    QByteArray _cikti;
    int _adim = 0;
};

// What a first start puts over the main screen (a note on the profession,
// the how-to offer and its page, the guided tour, the assistant's panel with
// its note) is answered as a user would: a question by Enter, the rest by
// Escape, until the main screen stays clear.
void ilkAcilistanGec(Surucu& s)
{
    for (int i = 0; i < 16; ++i) {
        if (!s.bekle(QStringLiteral("the first start's next screen to stand still"), [&s] { return s.durgun(); }))
            return;
        if (anaEkran(s.ekran())) {
            // A tour can still come over it; it comes at once when it does.
            if (!s.bekle(QStringLiteral("the main screen"), [&s] { return !anaEkran(s.ekran()) || s.durgun(3000); }))
                return;
            if (anaEkran(s.ekran()))
                return;
            continue;
        }
        s.adimBasladi(QStringLiteral("ilk_acilis"));
        s.tus({soru(s.ekran()) ? QStringLiteral("Return") : QStringLiteral("Escape")});
        if (!s.bekle(QStringLiteral("the first start's screens to move on"), [&s] { return s.degisti(); }))
            return;
    }
}

// One step: what the user does, and what it waits for.
struct Adim
{
    const char* ad;
    std::function<void(Surucu&)> eylem;
    const char* beklenen;
    std::function<bool(Surucu&)> kosul;
};

// The screen, once still, shows it.
std::function<bool(Surucu&)> ekranda(std::function<bool(const QImage&)> kosul)
{
    return [kosul](Surucu& s) { return s.durgun() && kosul(s.ekran()); };
}

std::function<void(Surucu&)> tikla(QPoint p)
{
    return [p](Surucu& s) { s.tikla(p); };
}

std::function<bool(Surucu&)> vtde(const char* sql, qint64 beklenen)
{
    return [sql, beklenen](Surucu& s) { return s.vt(sql) == beklenen; };
}

// Keys by their xdotool names ("Tab", "shift+Tab", "Return"); a text in
// quotes is typed: {"\"9\"", "Tab", "\"A\""}.
std::function<void(Surucu&)> klavye(QStringList girdiler)
{
    return [girdiler](Surucu& s) {
        for (const QString& g : girdiler) {
            if (g.startsWith(u'"'))
                s.yaz(g.mid(1, g.size() - 2));
            else
                s.tus(g.split(u' '));
        }
    };
}

// A first visit's tour comes over the documents a moment later.
Adim dosyaTurunuGec()
{
    return {"Escape the file screen's tour, once it has come",
            [](Surucu& s) {
                if (s.bekle(QStringLiteral("the file screen to stand still"), [&s] { return s.durgun(2000); }) &&
                    karartildi(s.ekran()))
                    s.tus({"Escape"});
            },
            "the documents with nothing over them",
            ekranda([](const QImage& r) { return dosyaListesi(r) && !karartildi(r); })};
}

// A click on a place of the 1280x720 window that moves with the right edge
// or the middle of a window of another width.
std::function<void(Surucu&)> sagdaTikla(QPoint p)
{
    return [p](Surucu& s) { s.tikla(yer::sagda(p, s.genislik())); };
}
std::function<void(Surucu&)> ortadaTikla(QPoint p)
{
    return [p](Surucu& s) { s.tikla(yer::ortada(p, s.genislik())); };
}

const char* const finalSql = "SELECT count(*) FROM g JOIN h ON h.c = g.a JOIN c ON c.a = h.e "
                             "WHERE g.c = 'Final' AND g.d > 0 AND g.e = 2 AND c.f = 'Ada Lovelace'";

// The road, step by step: what the user does, and what it leads to.
const std::vector<Adim>& yol()
{
    static const std::vector<Adim> adimlar = {
        {"nothing yet", [](Surucu&) {}, "the profession question", ekranda(meslekSorusu)},
        {"click \"I am a teacher\"", tikla(yer::ogretmenSatiri), "the question to go",
         ekranda([](const QImage& r) { return !meslekSorusu(r); })},
        {"answer the first start", ilkAcilistanGec, "the main screen with nothing over it", ekranda(anaEkran)},

        {"click Halls", tikla(yer::salonlarKarti), "the hall list", ekranda(kayitListesi)},
        {"click +", tikla(yer::ekleDugmesi), "the new hall form", ekranda(kayitFormu)},
        {"type class 9, section A, two blocks of six desks, Enter",
         klavye({"\"9\"", "Tab", "\"A\"", "Tab Tab Tab ctrl+a", "\"2\"", "Return"}),
         "hall 9A with its two blocks in the data base", vtde(salonSql, 2)},
        {"Escape", klavye({"Escape"}), "the hall list", ekranda(kayitListesi)},
        {"Escape", klavye({"Escape"}), "the main screen", ekranda(anaEkran)},

        {"click Students", tikla(yer::ogrencilerKarti), "the student list", ekranda(kayitListesi)},
        {"click +", tikla(yer::ekleDugmesi), "the new student form", ekranda(kayitFormu)},
        {"type class 9, section A, number 101, the name, Enter",
         klavye({"\"9\"", "Tab", "\"A\"", "Tab", "\"101\"", "Tab Tab", "\"Ada Lovelace\"", "Return"}),
         "the student in the data base", vtde(ogrenciSql, 1)},
        {"Escape", klavye({"Escape"}), "the student list", ekranda(kayitListesi)},
        {"Escape", klavye({"Escape"}), "the main screen", ekranda(anaEkran)},

        {"click Courses", tikla(yer::derslerKarti), "the course list", ekranda(kayitListesi)},
        {"click +", tikla(yer::ekleDugmesi), "the new course form", ekranda(kayitFormu)},
        {"type the name Maths and class 9", klavye({"\"Maths\"", "Tab", "\"9\""}), "the class's students to choose",
         ekranda([](const QImage& r) { return isaretKutusu(r, yer::dersSiniflarKutusu); })},
        {"tick the class", tikla(yer::dersSiniflarKutusu), "the class ticked",
         ekranda([](const QImage& r) { return isaretli(r, yer::dersSiniflarKutusu); })},
        {"Shift+Tab back to the class field, Enter", klavye({"shift+Tab", "Return"}),
         "the course with its student in the data base", vtde(dersSql, 1)},
        {"Escape", klavye({"Escape"}), "the course list", ekranda(kayitListesi)},
        {"Escape", klavye({"Escape"}), "the main screen", ekranda(anaEkran)},

        {"click Plans", tikla(yer::planlarDugmesi), "the plan list", ekranda(kayitListesi)},
        {"click +", tikla(yer::ekleDugmesi), "the new plan form", ekranda(kayitFormu)},
        // The date field opens its picker on a click only.
        {"type the name Midterm, click the date field",
         [](Surucu& s) {
             klavye({"\"Midterm\""})(s);
             s.tikla(yer::tarihAlani);
         },
         "the date picker", [](Surucu& s) { return s.degisti() && karartildi(s.ekran()); }},
        {"Enter (today)", klavye({"Return"}), "the date picker to close",
         [](Surucu& s) { return s.degisti() && !karartildi(s.ekran()); }},
        {"Tab to the lesson period, type 1, click the Course tab",
         [](Surucu& s) {
             klavye({"Tab", "\"1\""})(s);
             s.tikla(yer::dersSekmesi);
         },
         "the course page",
         ekranda([](const QImage& r) { return sekmeSecili(r, yer::dersSekmesi) && isaretKutusu(r, yer::planDersKutusu); })},
        // Where the program as shipped died: two classes of one name, and the
        // linker kept the other one's destructor. A check box is ticked by
        // the mouse only.
        {"tick the course", tikla(yer::planDersKutusu), "the course ticked",
         ekranda([](const QImage& r) { return isaretli(r, yer::planDersKutusu); })},
        {"click the Hall tab", tikla(yer::salonSekmesi), "the hall page",
         ekranda([](const QImage& r) { return sekmeSecili(r, yer::salonSekmesi) && isaretKutusu(r, yer::planSalonKutusu); })},
        {"tick the hall", tikla(yer::planSalonKutusu), "the hall ticked",
         ekranda([](const QImage& r) { return isaretli(r, yer::planSalonKutusu); })},
        {"click Save", tikla(yer::planKaydet), "the plan seated in the data base and the question about its reports",
         [](Surucu& s) { return s.vt(oturmaSql) == 1 && s.durgun() && soru(s.ekran()); }},
        {"Enter (yes)", klavye({"Return"}), "the report settings", ekranda(raporAyarlari)},
        {"Enter (OK)", klavye({"Return"}), "the plan's documents", ekranda(dosyaListesi)},
        dosyaTurunuGec(),
        // The row's sheet is used by the mouse only.
        {"click the first document", tikla(yer::ilkDosya), "its sheet",
         [](Surucu& s) { return s.degisti() && karartildi(s.ekran()); }},
        {"click \"Open file\"", tikla(yer::dosyayiAc), "the document handed to the desktop's viewer",
         [](Surucu& s) { return !s.acilanDosya().isEmpty(); }},
        // Back the way it came: the plan form starts a new plan, the list
        // shows the one saved.
        {"Escape", klavye({"Escape"}), "the plan form again",
         ekranda([](const QImage& r) { return kayitFormu(r) && !dosyaListesi(r); })},
        {"Escape", klavye({"Escape"}), "the plan list", ekranda(kayitListesi)},
        {"Escape", klavye({"Escape"}), "the main screen", ekranda(anaEkran)},

        // Typed work is not lost to the window's close: it asks, and Enter
        // (the safe answer) keeps the form with what was typed.
        {"click Plans", tikla(yer::planlarDugmesi), "the plan list", ekranda(kayitListesi)},
        {"click +", tikla(yer::ekleDugmesi), "the new plan form", ekranda(kayitFormu)},
        {"type the name Final, click the Course tab",
         [](Surucu& s) {
             klavye({"\"Final\""})(s);
             s.tikla(yer::dersSekmesi);
         },
         "the course page",
         ekranda([](const QImage& r) { return sekmeSecili(r, yer::dersSekmesi) && isaretKutusu(r, yer::planDersKutusu); })},
        {"tick the course", tikla(yer::planDersKutusu), "the course ticked",
         ekranda([](const QImage& r) { return isaretli(r, yer::planDersKutusu); })},
        {"close the window", [](Surucu& s) { s.pencereyiKapat(); }, "the question whether to discard the changes",
         [](Surucu& s) { return s.degisti() && soru(s.ekran()); }},
        // Closes that come while the question is open (a double click on
        // the close button) throw nothing away: Qt took them as agreed and
        // destroyed the window, and the program ran on without it.
        {"close the window twice more, 2 s apart",
         [](Surucu& s) {
             s.pencereyiKapat();
             s.dur(2000);
             s.pencereyiKapat();
             s.dur(2000);
         },
         "the window with the question still open",
         [](Surucu& s) { return s.pencereVar() && s.durgun(2000) && soru(s.ekran()) && !s.degisti(); }},
        {"Enter (keep editing)", klavye({"Return"}), "the plan form with its course ticked, the program alive",
         [](Surucu& s) {
             return s.degisti() && kayitFormu(s.ekran()) && sekmeSecili(s.ekran(), yer::dersSekmesi) &&
                    isaretli(s.ekran(), yer::planDersKutusu);
         }},
        // The form's own close asks too; a close of the window while that
        // question is open asks no second one on top, and the answer
        // "discard" then closes the form alone, the program running on.
        {"Escape (the form's own close)", klavye({"Escape"}), "the question whether to discard the changes",
         [](Surucu& s) { return s.degisti() && soru(s.ekran()); }},
        {"close the window while the form's question is open",
         [](Surucu& s) {
             s.pencereyiKapat();
             s.dur(2000);
         },
         "the same question alone, the window still there",
         [](Surucu& s) { return s.pencereVar() && s.durgun(2000) && soru(s.ekran()) && !s.degisti(); }},
        {"Tab, Enter (discard the form)", klavye({"Tab Return"}), "the plan list, the program alive",
         [](Surucu& s) { return s.pencereVar() && s.durgun() && kayitListesi(s.ekran()); }},
        {"click +", tikla(yer::ekleDugmesi), "the new plan form", ekranda(kayitFormu)},
        {"type the name Final, click the Course tab",
         [](Surucu& s) {
             klavye({"\"Final\""})(s);
             s.tikla(yer::dersSekmesi);
         },
         "the course page", ekranda([](const QImage& r) { return kayitFormu(r) && sekmeSecili(r, yer::dersSekmesi); })},
        {"close the window again", [](Surucu& s) { s.pencereyiKapat(); }, "the question again",
         [](Surucu& s) { return s.degisti() && soru(s.ekran()); }},
    };
    return adimlar;
}

// The second start, on a screen of 1024 x 768 with the records of the first:
// a plan saved by a click on its Save button, its documents opened; the
// window's close then asks nothing (all is saved) and ends the program.
const std::vector<Adim>& kucukEkrandaYol()
{
    static const std::vector<Adim> adimlar = {
        {"answer what the start puts over the main screen", ilkAcilistanGec, "the main screen with nothing over it",
         ekranda(anaEkran)},
        {"click Plans", ortadaTikla(yer::planlarDugmesi), "the plan list", ekranda(kayitListesi)},
        {"click +", sagdaTikla(yer::ekleDugmesi), "the new plan form", ekranda(kayitFormu)},
        {"type the name Final, click the date field",
         [](Surucu& s) {
             klavye({"\"Final\""})(s);
             s.tikla(yer::tarihAlani);
         },
         "the date picker", [](Surucu& s) { return s.degisti() && karartildi(s.ekran()); }},
        {"Enter (today)", klavye({"Return"}), "the date picker to close",
         [](Surucu& s) { return s.degisti() && !karartildi(s.ekran()); }},
        {"Tab to the lesson period, type 2, Ctrl+Tab to the course page", klavye({"Tab", "\"2\"", "ctrl+Tab"}),
         "the course page",
         [](Surucu& s) { return s.degisti() && kayitFormu(s.ekran()) && isaretKutusu(s.ekran(), yer::planDersKutusu); }},
        {"tick the course", tikla(yer::planDersKutusu), "the course ticked",
         ekranda([](const QImage& r) { return isaretli(r, yer::planDersKutusu); })},
        {"Ctrl+Tab to the hall page", klavye({"ctrl+Tab"}), "the hall page",
         [](Surucu& s) { return s.degisti() && kayitFormu(s.ekran()) && isaretKutusu(s.ekran(), yer::planSalonKutusu); }},
        {"tick the hall", tikla(yer::planSalonKutusu), "the hall ticked",
         ekranda([](const QImage& r) { return isaretli(r, yer::planSalonKutusu); })},
        {"click Save", sagdaTikla(yer::planKaydet), "the plan seated in the data base and the question about its reports",
         [](Surucu& s) { return s.vt(finalSql) == 1 && s.durgun() && soru(s.ekran()); }},
        {"Enter (yes)", klavye({"Return"}), "the report settings", ekranda(raporAyarlari)},
        {"Enter (OK)", klavye({"Return"}), "the plan's documents", ekranda(dosyaListesi)},
        dosyaTurunuGec(),
    };
    return adimlar;
}

// Goes the steps in order; false at the first that does not lead where it should.
bool yoluGit(Surucu& s, const std::vector<Adim>& adimlar, int& n)
{
    for (const Adim& a : adimlar) {
        ++n;
        SCOPED_TRACE(std::to_string(n) + ". " + a.ad);
        s.adimBasladi(QString::number(n));
        a.eylem(s);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "step " << n << ": " << a.ad;
            return false;
        }
        if (!s.bekle(QString::fromUtf8(a.beklenen), [&] { return a.kosul(s); })) {
            ADD_FAILURE() << "at step " << n << ": " << a.ad;
            return false;
        }
        std::printf("%2d. %-60s %6lld ms\n", n, a.ad, static_cast<long long>(s.gecen()));
    }
    return true;
}

// A virtual X server of the test's own, with a screen of the given size.
class SanalEkran
{
public:
    explicit SanalEkran(QSize boyut)
    {
        // Xvfb takes a free display itself and writes its number once it
        // accepts clients.
        _surec.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"),
                                              QStringLiteral("%1x%2x24").arg(boyut.width()).arg(boyut.height()),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!_surec.waitForStarted(10000))
            return;
        QElapsedTimer sure;
        sure.start();
        while (!_surec.canReadLine() && _surec.state() == QProcess::Running && sure.elapsed() < 30000)
            _surec.waitForReadyRead(200);
        const QByteArray numara = _surec.readLine().trimmed();
        if (!numara.isEmpty())
            _ad = QStringLiteral(":") + QString::fromLatin1(numara);
    }
    ~SanalEkran()
    {
        _surec.terminate();
        if (!_surec.waitForFinished(10000)) {
            _surec.kill();
            _surec.waitForFinished(10000);
        }
    }
    QString ad() const { return _ad; }
    QString gunlugu() { return QString::fromLocal8Bit(_surec.readAllStandardError()); }

private:
    QProcess _surec;
    QString _ad;
};

} // namespace

TEST(AnaYol, TheProgramAsShippedSeatsAStudentAndOpensAReport)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server (DISPLAY is not set); ctest runs this on a virtual X server of its own";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Surucu s;
    ASSERT_NO_FATAL_FAILURE(s.hazirla());
    ASSERT_NO_FATAL_FAILURE(s.baslat());
    std::printf("window after %lld ms\n", static_cast<long long>(s.gecen()));

    int n = 0;
    ASSERT_TRUE(yoluGit(s, yol(), n));

    // The report is a whole PDF document of this plan, read by another tool.
    const QString rapor = s.acilanDosya();
    EXPECT_TRUE(rapor.startsWith(s.ev())) << "written outside the fresh home: " << rapor.toStdString();
    QFile f(rapor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the opened document is not there: " << rapor.toStdString();
    EXPECT_TRUE(f.read(5) == "%PDF-") << rapor.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {rapor, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    const QString metin = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* beklenen : {"Ada Lovelace", "101", "Maths", "9A"})
        EXPECT_TRUE(metin.contains(QLatin1String(beklenen))) << beklenen << " is not in the report:\n" << metin.toStdString();

    // The question of the last step: Tab to "discard", Enter; the program ends.
    s.tus({QStringLiteral("Tab"), QStringLiteral("Return")});
    ASSERT_NO_FATAL_FAILURE(s.bitmesiniBekle());
    std::printf("the whole road: %lld ms\n", static_cast<long long>(s.gecen()));

    // Again on a small screen: the window lies inside it, and every control
    // the road uses is reached by the mouse. The screen is a virtual X
    // server of the test's own (tests/support/x-server.sh needs one too).
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("no Xvfb: the road on a 1024x768 screen is left out\n");
        return;
    }
    SanalEkran kucuk(QSize(1024, 768));
    ASSERT_FALSE(kucuk.ad().isEmpty()) << "the small virtual X server did not start: " << kucuk.gunlugu().toStdString();
    s.ekranSec(kucuk.ad());
    ASSERT_NO_FATAL_FAILURE(s.baslat(QSize()));
    const QRect pencere = s.pencereAlani();
    EXPECT_TRUE(s.ekranAlani().contains(pencere))
        << "the window (" << pencere.x() << ", " << pencere.y() << ") " << pencere.width() << "x" << pencere.height()
        << " reaches past the 1024x768 screen";
    ASSERT_TRUE(yoluGit(s, kucukEkrandaYol(), n));

    // Everything is saved: the window's close over the documents asks
    // nothing, and the program ends with 0.
    s.pencereyiKapat();
    ASSERT_NO_FATAL_FAILURE(s.bitmesiniBekle());
    std::printf("on the small screen too: %lld ms\n", static_cast<long long>(s.gecen()));
}

// A school secretary on a full disk, in Turkish: the student form's save
// fails with the error toast (the disk-full text, where it was a bare
// warning before), nothing half saved; the form keeps what was typed, and
// once space is freed the same Enter saves it.
TEST(AnaYol, OnAFullDiskTheStudentFormSaysSoAndSavesOnceThereIsSpace)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X server (DISPLAY is not set); ctest runs this on a virtual X server of its own";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Surucu s;
    ASSERT_NO_FATAL_FAILURE(s.hazirla());
    if (!s.kucukDiskeKoy(16))
        GTEST_SKIP() << "this machine lets no test mount a small disk of its own (unshare -m, mount -t tmpfs)";
    s.dilSec(QStringLiteral("tr_TR.UTF-8"));
    ASSERT_NO_FATAL_FAILURE(s.baslat());

    const char* const ilkSql = "SELECT count(*) FROM c WHERE c = 101 AND f = 'Ada Lovelace'";
    const char* const ikinciSql = "SELECT count(*) FROM c WHERE c = 102 AND d = 10 AND e = 'B' AND f = 'Ayşe Kaya'";
    const char* const hepsiSql = "SELECT count(*) FROM c";
    const std::vector<Adim> adimlar = {
        {"nothing yet", [](Surucu&) {}, "the profession question", ekranda(meslekSorusu)},
        {"click \"I am a teacher\"", tikla(yer::ogretmenSatiri), "the question to go",
         ekranda([](const QImage& r) { return !meslekSorusu(r); })},
        {"answer the first start", ilkAcilistanGec, "the main screen with nothing over it", ekranda(anaEkran)},
        {"click Students", tikla(yer::ogrencilerKarti), "the student list", ekranda(kayitListesi)},
        {"click +", tikla(yer::ekleDugmesi), "the new student form", ekranda(kayitFormu)},
        {"type class 9, section A, number 101, the name, Enter",
         klavye({"\"9\"", "Tab", "\"A\"", "Tab", "\"101\"", "Tab Tab", "\"Ada Lovelace\"", "Return"}),
         "the student in the data base", vtde(ilkSql, 1)},
        {"fill the disk; type class 10, section B, number 102, the name, Enter",
         [](Surucu& s) {
             ASSERT_TRUE(s.diskiDoldur()) << "the small disk did not fill";
             s.dur(1000);
             klavye({"\"10\"", "Tab", "\"B\"", "Tab", "\"102\"", "Tab Tab", "\"Ayşe Kaya\"", "Return"})(s);
         },
         "the error toast, the data base as it was",
         [&](Surucu& s) { return hataBildirimi(s.ekran()) && s.vt(hepsiSql) == 1; }},
        {"free the space, wait for the toast to go, Enter again",
         [](Surucu& s) {
             s.diskiBosalt();
             if (s.bekle(QStringLiteral("the toast to go"), [&s] { return !hataBildirimi(s.ekran()) && s.durgun(); }))
                 s.tus({QStringLiteral("Return")});
         },
         "the student typed before, saved whole", vtde(ikinciSql, 1)},
        {"Escape", klavye({"Escape"}), "the student list", ekranda(kayitListesi)},
    };
    int n = 0;
    ASSERT_TRUE(yoluGit(s, adimlar, n));
    EXPECT_EQ(s.vt(hepsiSql), 2);
    s.pencereyiKapat();
    ASSERT_NO_FATAL_FAILURE(s.bitmesiniBekle());
}
