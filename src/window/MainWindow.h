// Fm, the main window: menus, the picture area, the five labels T(0)..T(4)
// and the status bar SB. It is the Screen the trainer's steps write to, and it
// turns Qt's events into the trainer's calls. Session puts it together with
// the trainer, the interaction and the tick.
#pragma once

#include <QLabel>
#include <QPointer>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "trainer/Screen.h"
#include "trainer/Trainer.h"

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace lumora {

class PictureArea;

class MainWindow final : public QWidget, public Screen {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The trainer that the window's events go to; until Attach and after
    // Detach they go nowhere.
    void Attach(Trainer& trainer) { trainer_ = &trainer; }
    void Detach() { trainer_ = nullptr; }

    Picture VisiblePicture() const { return visible_picture_; }
    const QImage& CanvasImage() const;
    QLabel* Label(int index) const;
    QAction* Action(MenuItem item) const;
    QStatusBar* StatusBar() const { return status_bar_; }
    QMenuBar* MenuBar() const { return menu_bar_; }
    // The client area: everything below the menu bar.
    QWidget* Client() const { return client_; }
    // Whether a resize of the client area waits to reach the trainer.
    bool ResizePending() const { return resize_queued_; }

    // Screen
    DrawingSurface& Surface() override;
    void ShowPicture(Picture background) override;
    void PlaceControls(const ControlLayout& layout) override;
    void SetLabelText(int index, const QString& text) override;
    void SetLabelColour(int index, LabelColour colour) override;
    void SetLabelPointer(LabelPointer pointer) override;
    void SetPanelText(int panel, const QString& text) override;
    void SetCaption(const QString& caption) override;
    void SetMenuCaption(MenuItem item, const QString& caption) override;
    void SetMenuChecked(MenuItem item, bool checked) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class UpdatingSurface;

    void BuildMenus();
    void BuildControls();
    void ClientResized();
    QLabel* NewLabel(int index);
    QSize OpeningClientSize() const;

    QMenuBar* menu_bar_ = nullptr;
    QWidget* client_ = nullptr;
    PictureArea* picture_ = nullptr;
    std::vector<QLabel*> labels_;
    QStatusBar* status_bar_ = nullptr;
    std::array<QLabel*, 2> panels_{};
    std::map<MenuItem, QAction*> actions_;
    std::map<MenuItem, QMenu*> menus_;
    std::unique_ptr<UpdatingSurface> surface_;
    Trainer* trainer_ = nullptr;
    Picture visible_picture_ = Picture::kDay;
    bool resize_queued_ = false;
};

}  // namespace lumora
