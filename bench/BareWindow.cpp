// The floor for the game's start-up: a window of Qt 6 Widgets like the game's main window, with a
// menu bar, a painted area and four buttons, and nothing else. With --play it is also the floor
// for the game in play at the start speed: every second a clock's label shows the next second
// and, half a second later, the hexagon in the painted area moves a row down.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int RowHeight = 18;
constexpr int Rows = 20;

class PaintedArea : public QWidget {
public:
    using QWidget::QWidget;

    // Repaints where the hexagon was and where it is now, as the game repaints a move.
    void MoveDown() {
        const QRect was = Hexagon().boundingRect();
        row = (row + 1) % Rows;
        update(QRegion(was) + Hexagon().boundingRect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::lightGray);
        painter.setBrush(Qt::blue);
        painter.drawPolygon(Hexagon());
    }

private:
    QPolygon Hexagon() const {
        return QPolygon({{30, 20}, {50, 20}, {60, 35}, {50, 50}, {30, 50}, {20, 35}})
            .translated(0, row * RowHeight);
    }

    int row = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    QMenu* const game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Exit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("&About..."));

    auto* const central = new QWidget(&window);
    auto* const area = new PaintedArea(central);
    area->setGeometry(0, 0, 277, 405);
    int top = 292;
    for (const char* caption : {"&Start", "S&top", "&Pause", "&Restart"}) {
        auto* const button = new QPushButton(QString::fromLatin1(caption), central);
        button->setGeometry(277, top, 161, 25);
        top += 28;
    }
    window.setCentralWidget(central);
    window.setFixedSize(438, 405 + window.menuBar()->sizeHint().height());
    window.show();

    QTimer clock;
    QTimer move;
    if (QApplication::arguments().contains(QStringLiteral("--play"))) {
        auto* const box = new QGroupBox(QStringLiteral("Time"), central);
        box->setGeometry(277, 206, 161, 41);
        auto* const time = new QLabel(QStringLiteral("00:00"), box);
        time->setGeometry(2, 15, 157, 24);
        time->setAlignment(Qt::AlignCenter);
        box->show();
        int seconds = 0;
        QObject::connect(&clock, &QTimer::timeout, [time, &seconds] {
            ++seconds;
            time->setText(QString::asprintf("%.2d:%.2d", seconds / 60, seconds % 60));
        });
        QObject::connect(&move, &QTimer::timeout, area, &PaintedArea::MoveDown);
        clock.start(1000);
        QTimer::singleShot(500, [&move, area] {
            area->MoveDown();
            move.start(1000);
        });
    }
    return QApplication::exec();
}
