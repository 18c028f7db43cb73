// Fm, the main window: menus, the picture area, the five labels T(0)..T(4),
// the status bar SB and the 250 ms tick. It is the Screen the trainer's steps
// write to and the Interaction they wait with, and it turns Qt's events into
// the trainer's calls.
#pragma once

#include <QLabel>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "window/Clock.h"
#include "trainer/Interaction.h"
#include "trainer/Random.h"
#include "trainer/Screen.h"
#include "trainer/Trainer.h"

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace lumora {

class PictureArea;
class TonePlayer;

class MainWindow final : public QWidget, public Screen, public Interaction {
    Q_OBJECT
public:
    // The waits and the tick take their time from `clock`.
    MainWindow(Random& random, QString settings_file, Clock& clock = SystemClock(),
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up steps that run before the window is first shown.
    void Load();

    Trainer& GetTrainer() { return *trainer_; }
    Picture VisiblePicture() const { return visible_picture_; }
    const QImage& CanvasImage() const;
    QLabel* Label(int index) const;
    QAction* Action(MenuItem item) const;
    QStatusBar* StatusBar() const { return status_bar_; }
    QMenuBar* MenuBar() const { return menu_bar_; }
    // The client area: everything below the menu bar.
    QWidget* Client() const { return client_; }

    // Tests answer the dialogs through these instead of a real modal box.
    std::function<void(const QString& text, const QString& title, BoxIcon icon)> message_box_hook;
    std::function<QString(const QString& prompt, const QString& title)> input_box_hook;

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

    // Interaction
    void Delay(double seconds) override;
    void Beep() override;
    void MessageBox(const QString& text, const QString& title, BoxIcon icon) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    void Quit() override;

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
    Clock& clock_;
    std::unique_ptr<Clock::Alarm> tick_;  // Timer1, every 250 ms
    std::unique_ptr<UpdatingSurface> surface_;
    std::unique_ptr<TonePlayer> tone_;
    std::unique_ptr<Trainer> trainer_;
    Picture visible_picture_ = Picture::kDay;
    bool closing_ = false;
    bool resize_queued_ = false;
};

}  // namespace lumora
