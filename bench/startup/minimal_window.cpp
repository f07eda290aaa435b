// The yardsticks of kelo's start-up: the least a Qt Widgets program does to
// show one window of the main window's size and end when it is closed; built
// a second time with one label of Japanese text in the windows' fonts
// (KELO_JAPANESE_LABEL), which is what any window showing that text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(208, 169);
#ifdef KELO_JAPANESE_LABEL
    QFont font;
    font.setFamilies({QString::fromUtf8("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                      QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSize(9);
    window.setFont(font);
    auto* label = new QLabel(QString::fromUtf8("部品文字 変換 危険"), &window);
    label->move(7, 7);
#endif
    window.show();
    return QApplication::exec();
}
