// kelo_e2e_stand_in: two small helpers of the display tests.
//   kelo_e2e_stand_in window TITLE LOG   a window with that title that appends
//                                        "active" or "inactive" to LOG each
//                                        time it gains or loses activation
//   kelo_e2e_stand_in grab WINDOW FILE   saves a picture of the window (X id)
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include <cstdio>

namespace {

class StandIn final : public QLabel {
  public:
    StandIn(const QString& title, const QString& logPath) : log_(logPath) {
        setWindowTitle(title);
        setText(QStringLiteral("stand-in"));
        resize(320, 200);
        log_.open(QIODevice::Append | QIODevice::Text);
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) Note("active\n");
        if (event->type() == QEvent::WindowDeactivate) Note("inactive\n");
        return QLabel::event(event);
    }

  private:
    void Note(const char* line) {
        log_.write(line);
        log_.flush();
    }

    QFile log_;
};

int Usage() {
    std::fputs("usage: kelo_e2e_stand_in window TITLE LOG | grab WINDOW FILE\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) return Usage();
    const QString mode = QString::fromLocal8Bit(argv[1]);
    QApplication application(argc, argv);
    if (mode == QStringLiteral("window")) {
        StandIn window(QString::fromUtf8(argv[2]), QString::fromLocal8Bit(argv[3]));
        window.move(700, 600);
        window.show();
        return QApplication::exec();
    }
    if (mode == QStringLiteral("grab")) {
        bool ok = false;
        const WId id = QString::fromLocal8Bit(argv[2]).toULongLong(&ok);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!ok || screen == nullptr) return Usage();
        return screen->grabWindow(id).save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    return Usage();
}
