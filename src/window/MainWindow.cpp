// Fm, the main window.
#include "window/MainWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "paint/PainterSurface.h"
#include "scene/UserScale.h"
#include "trainer/Layout.h"
#include "trainer/Status.h"
#include "window/IconPixels.h"
#include "window/PictureArea.h"

namespace lumora {

namespace {

// Any value the switch does not name, kBlack included, leaves the switch and gets black.
QColor LabelQColor(LabelColour colour) {
    switch (colour) {
        case LabelColour::kRed:
            return QColor(255, 0, 0);
        case LabelColour::kBlue:
            return QColor(0, 0, 255);
        case LabelColour::kBlack:
            break;
    }
    return QColor(0, 0, 0);
}

// Lumora's icon at the sizes window managers show.
QIcon LumoraIcon() {
    // Each size is added as its own pixmap, so the icon can hand a window manager the size it asks
    // for.
    QIcon icon;
    for (const IconPixels& pixels : kWindowIcon) {
        // The QImage reads the pixel array in place; the stride is four bytes per pixel, so a
        // 32-pixel row is 128 bytes. QPixmap::fromImage converts it before the loop moves on.
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
                           pixels.size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// Screen readers announce a window by its role: the window is a plain
// widget, which Qt would present as a client area inside some other window.
QAccessibleInterface* WindowAccessibility(const QString& class_name, QObject* object) {
    // Qt calls this factory for every accessible object it meets. Returning nullptr for any other
    // class leaves Qt's own interface in place. The isWidgetType check is what makes the
    // static_cast to QWidget valid.
    if (class_name == QLatin1String(MainWindow::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

// The canvas as the steps draw on it: every operation paints at once and asks
// the picture area to show the result.
class MainWindow::UpdatingSurface final : public DrawingSurface {
public:
    // The canvas is taken from the area once, so the area must outlive this surface. The setters
    // for colour, pen, font and text position draw nothing and ask for no repaint.
    explicit UpdatingSurface(PictureArea& area) : area_(area), canvas_(area.Canvas()) {}

    void SetFillColour(Rgb colour) override { canvas_.SetFillColour(colour); }
    void SetForeColour(Rgb colour) override { canvas_.SetForeColour(colour); }
    void SetPenWidth(int pixels) override { canvas_.SetPenWidth(pixels); }
    void DrawDisc(double x, double y, double r) override {
        canvas_.DrawDisc(x, y, r);
        // update only schedules a repaint, and Qt merges those that pile up, so a figure drawn in
        // many strokes is painted once the event loop runs.
        area_.update();
    }
    void DrawWedge(double x, double y, double r, double start, double end, double aspect) override {
        canvas_.DrawWedge(x, y, r, start, end, aspect);
        area_.update();
    }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override {
        canvas_.DrawLine(x1, y1, x2, y2, colour);
        area_.update();
    }
    void DrawBox(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) override {
        canvas_.DrawBox(x1, y1, x2, y2, colour);
        area_.update();
    }
    void DrawPicture(Picture picture, double x, double y, double w, double h) override {
        canvas_.DrawPicture(picture, x, y, w, h);
        area_.update();
    }
    void SetTextPosition(double x, double y) override { canvas_.SetTextPosition(x, y); }
    void SetFont(const QString& name, double points, bool bold) override {
        canvas_.SetFont(name, points, bold);
    }
    void PrintText(const QString& text) override {
        canvas_.PrintText(text);
        area_.update();
    }

private:
    PictureArea& area_;
    CanvasSurface& canvas_;
};

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The static initialiser installs the factory once per process, however many windows are
    // built.
    [[maybe_unused]] static const bool window_role_known = [] {
        QAccessible::installFactory(WindowAccessibility);
        return true;
    }();
    setObjectName(QStringLiteral("Fm"));
    setWindowIcon(LumoraIcon());
    // Order matters here. BuildControls hands menu_bar_ to the layout, so the menus come first,
    // and the surface needs picture_, which BuildControls makes.
    BuildMenus();
    BuildControls();
    surface_ = std::make_unique<UpdatingSurface>(*picture_);

    // The opening size of the client area, the window centred on its screen.
    const QSize client = OpeningClientSize();
    // The menu bar's height is added so that the client area below it gets the opening size in
    // full.
    resize(client.width(), client.height() + menu_bar_->sizeHint().height());
    // The window may have no screen yet; it then stays where Qt puts it.
    if (QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

MainWindow::~MainWindow() = default;

QSize MainWindow::OpeningClientSize() const {
    // Each axis is converted with its own logical DPI and rounded to whole pixels.
    return {qRound(TwipsToPixels(kOpeningClientWidthTwips, logicalDpiX())),
            qRound(TwipsToPixels(kOpeningClientHeightTwips, logicalDpiY()))};
}

void MainWindow::BuildMenus() {
    menu_bar_ = new QMenuBar(this);
    for (const MenuRow& row : kMenuTable) {
        const QString name = QString::fromLatin1(row.object_name);
        if (IsMenu(row.item)) {
            QMenu* menu = menu_bar_->addMenu(MenuCaption(row.item, kDefaultLanguage));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
            menus_[row.item] = menu;
            continue;
        }
        QMenu* menu = menus_.at(row.menu);
        QAction* action = nullptr;
        if (row.item == MenuItem::kSeparator) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(MenuCaption(row.item, kDefaultLanguage));
            // An empty shortcut string gives an empty key sequence, that is no shortcut.
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
            action->setCheckable(row.checkable);
            const MenuItem item = row.item;
            connect(action, &QAction::triggered, this, [this, item] {
                // Before a trainer is attached, picks are ignored.
                if (trainer_ != nullptr) {
                    // The check marks show the trainer's state, not Qt's toggle.
                    ShowMenuChecks(trainer_->State(), *this);
                    trainer_->MenuClick(item);
                }
            });
        }
        action->setObjectName(name);
        actions_[row.item] = action;
    }
}

// The index only names the label "T<index>"; the label is always appended to labels_.
QLabel* MainWindow::NewLabel(int index) {
    auto* label = new QLabel(client_);
    label->setObjectName(QStringLiteral("T%1").arg(index));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);        // the system's window colour
    label->setForegroundRole(QPalette::WindowText);  // the colour that marks an answer
    label->setFocusPolicy(Qt::NoFocus);
    // Tracking makes MouseMove reach eventFilter with no button held, so the pointer can be set
    // while hovering.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    // Later labels copy T0's font, cursor and geometry as they are when the copy is made.
    if (labels_.empty()) {
        label->setFont(NamedFont(QStringLiteral("Arial"), kInitialLabelFontPoints, true));
        label->setCursor(Qt::ForbiddenCursor);
        // Placed by the first resize. Given no size now, showing it would
        // size it to its text first, loading a font it may never show.
        label->resize(0, 0);
    } else {
        // A copy of T(0).
        label->setFont(labels_.front()->font());
        label->setCursor(labels_.front()->cursor());
        label->setGeometry(labels_.front()->geometry());
    }
    // Every label starts black, whatever colour the palette copied from T0 held.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LabelQColor(LabelColour::kBlack));
    label->setPalette(palette);
    labels_.push_back(label);
    return label;
}

void MainWindow::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    // The filter on the client area only watches its resizes (see eventFilter).
    client_->installEventFilter(this);
    // The menu bar on top, the client area below it: a plain layout rather
    // than QMainWindow, whose docks and toolbars the window never has.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu_bar_);
    layout->addWidget(client_);
    // The labels take no focus, so PageUp and PageDown reach the window's keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    picture_ = new PictureArea(client_);
    picture_->on_click = [this] {
        if (trainer_ != nullptr) {
            trainer_->PictureClick();
        }
    };
    // Only T0 exists until the first PlaceControls makes the rest.
    NewLabel(0);

    status_bar_ = new QStatusBar(client_);
    status_bar_->setObjectName(QStringLiteral("SB"));
    status_bar_->setSizeGripEnabled(false);
    status_bar_->setFont(NamedFont(QStringLiteral("Arial"), 9, true));
    const int widths[2] = {kStatusPanel1Twips, kStatusPanel2Twips};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(status_bar_);
        panel->setObjectName(QStringLiteral("SBPanel%1").arg(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Panel widths are fixed in twips and converted with the horizontal DPI.
        panel->setFixedWidth(qRound(TwipsToPixels(widths[i], logicalDpiX())));
        panel->installEventFilter(this);
        status_bar_->addWidget(panel);
        panels_[i] = panel;
    }
    // Clicks on the bar outside the two panels count as panel clicks too.
    status_bar_->installEventFilter(this);
}

const QImage& MainWindow::CanvasImage() const {
    return picture_->Canvas().Image();
}

QLabel* MainWindow::Label(int index) const {
    // Out-of-range indices, and indices of labels not yet made, give nullptr.
    return index >= 0 && index < static_cast<int>(labels_.size()) ? labels_[index] : nullptr;
}

// Menu items are looked up first, then a menu's own action; anything else gives nullptr.
QAction* MainWindow::Action(MenuItem item) const {
    auto it = actions_.find(item);
    if (it != actions_.end()) {
        return it->second;
    }
    auto menu = menus_.find(item);
    return menu != menus_.end() ? menu->second->menuAction() : nullptr;
}

void MainWindow::ClientResized() {
    if (trainer_ == nullptr) {
        return;
    }
    // The trainer receives the outer frame's size, decoration and menu bar included, not the
    // client area's.
    const QSize outer = frameGeometry().size();
    trainer_->Resize(PixelsToTwips(outer.width(), logicalDpiX()),
                     PixelsToTwips(outer.height(), logicalDpiY()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        // The trainer's resize step waits in the event loop, which must not
        // happen inside Qt's own layout of the window: it runs as a queued
        // call, one for any number of resize events in between.
        if (event->type() == QEvent::Resize && !resize_queued_) {
            // The flag is set before queueing and cleared before ClientResized runs, so a resize
            // during that call queues one more call.
            resize_queued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    resize_queued_ = false;
                    ClientResized();
                },
                Qt::QueuedConnection);
        }
        // Returning false lets Qt handle the resize as usual.
        return false;
    }
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Only left-button releases count as clicks; presses and other buttons pass through untouched.
    if (trainer_ == nullptr || (release && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(labels_.size()); ++i) {
        if (watched == labels_[i]) {
            if (release) {
                trainer_->LabelClick(i);
            } else if (event->type() == QEvent::MouseMove) {
                trainer_->LabelMouseMove();
            }
            // Label events are never consumed, so QLabel still sees them.
            return false;
        }
    }
    if (release && (watched == status_bar_ || watched == panels_[0] || watched == panels_[1])) {
        trainer_->PanelClick();
        // A status-bar release is consumed once the trainer has it.
        return true;
    }
    return false;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (trainer_ == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Auto-repeated presses of a held key arrive here too, each one a KeyDown.
    switch (event->key()) {
        case Qt::Key_PageDown:
            trainer_->KeyDown(Key::kPageDown);
            break;
        case Qt::Key_PageUp:
            trainer_->KeyDown(Key::kPageUp);
            break;
        default:
            QWidget::keyPressEvent(event);
            break;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted; with no trainer the window simply closes.
    event->accept();
    if (trainer_ != nullptr) {
        trainer_->MenuClick(MenuItem::kExit);
    }
}

// Screen

DrawingSurface& MainWindow::Surface() {
    return *surface_;
}

void MainWindow::ShowPicture(Picture background) {
    // The background is remembered so that a later PlaceControls can refit the canvas with it.
    visible_picture_ = background;
    picture_->setProperty("picture", background == Picture::kNight ? "night" : "day");
    // The background is painted into the canvas image itself, then shown.
    picture_->Canvas().PaintBackground(background);
    picture_->update();
}

void MainWindow::PlaceControls(const ControlLayout& layout) {
    // The user scale spans the whole client area, status bar included.
    const UserScale scale(client_->size());
    auto place = [&scale](QWidget* widget, const UserRect& r) {
        widget->setGeometry(scale.Rect(r.left, r.top, r.width, r.height).toAlignedRect());
    };
    // The canvas covers exactly the picture widget's whole pixels, so that it
    // is shown 1:1; the user scale still maps over the whole client area.
    const QRect picture_rect =
        scale.Rect(layout.picture.left, layout.picture.top, layout.picture.width, layout.picture.height)
            .toAlignedRect();
    picture_->setGeometry(picture_rect);
    picture_->Fit(QSizeF(client_->size()), QRectF(picture_rect), visible_picture_);
    // T0 is placed before the others are made, so their copies start from its new geometry.
    place(labels_[0], layout.labels[0]);
    if (labels_.size() == 1) {
        for (int i = 1; i < kLabelCount; ++i) {
            // Labels made after the window is shown stay hidden until shown, hence the explicit
            // show.
            NewLabel(i)->show();
        }
    }
    for (int i = 1; i < kLabelCount; ++i) {
        place(labels_[i], layout.labels[i]);
    }
    // With no font size in the layout, every label keeps its current font.
    if (layout.label_font_points) {
        for (QLabel* label : labels_) {
            QFont font = label->font();
            font.setPointSize(*layout.label_font_points);
            label->setFont(font);
        }
    }
    // The height never falls below one pixel; a scaled height of 0.4 would round to 0 and become
    // 1.
    const int status_height = std::max(1, qRound(layout.status_bar_height * scale.VerticalUnit()));
    // The status bar is pinned to the client area's bottom edge, full width.
    status_bar_->setGeometry(0, client_->height() - status_height, client_->width(), status_height);
}

void MainWindow::SetLabelText(int index, const QString& text) {
    if (QLabel* label = Label(index)) {
        label->setText(text);
    }
}

void MainWindow::SetLabelColour(int index, LabelColour colour) {
    // Both checks matter: kLabelCount bounds the index, and Label returns nullptr for labels not
    // yet made.
    if (index < 0 || index >= kLabelCount) {
        return;
    }
    if (QLabel* label = Label(index)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, LabelQColor(colour));
        label->setPalette(palette);
    }
}

void MainWindow::SetLabelPointer(LabelPointer pointer) {
    for (QLabel* label : labels_) {
        // Every pointer value other than kNoDrop gives the arrow.
        label->setCursor(pointer == LabelPointer::kNoDrop ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    }
}

void MainWindow::SetPanelText(int panel, const QString& text) {
    // Panels are numbered from 1; other numbers are ignored.
    if (panel == 1 || panel == 2) {
        panels_[panel - 1]->setText(text);
    }
}

void MainWindow::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void MainWindow::SetMenuCaption(MenuItem item, const QString& caption) {
    if (auto menu = menus_.find(item); menu != menus_.end()) {
        menu->second->setTitle(caption);
    } else if (auto action = actions_.find(item);
               action != actions_.end() && !action->second->isSeparator()) {
        action->second->setText(caption);
    }
}

void MainWindow::SetMenuChecked(MenuItem item, bool checked) {
    if (auto action = actions_.find(item); action != actions_.end()) {
        action->second->setChecked(checked);
    }
}

}  // namespace lumora
