// The reference for the start-up benchmark: a bare Qt window with one label,
// which prints the same line as the program once its first frame is drawn.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

// Prints once, from the event loop after the label's first paint, as the
// program does after its main screen's first paint.
class IlkKare : public QObject
{
protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::Paint && !_bildirildi) {
            _bildirildi = true;
            QTimer::singleShot(0, [] {
                std::fputs("virelsa: AnaEkran ilk kare\n", stdout);
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    bool _bildirildi = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel etiket(QStringLiteral("Virelsa"));
    IlkKare izleyici;
    etiket.installEventFilter(&izleyici);
    etiket.resize(1280, 720);
    etiket.show();
    return app.exec();
}
