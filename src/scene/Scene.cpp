// The scene: backgrounds, figures and the title screen.
#include "scene/Scene.h"

#include "content/Figures.h"
#include "scene/FigureDrawing.h"

namespace lumora {

namespace {
constexpr double kRepaintWait = 0.1;  // lets the fresh background reach the screen
}

void Scene::ShowNight() {
    view_.ShowPicture(Picture::kNight);
    // The pause comes before anything else is drawn, so the figure or title that follows lands on
    // the fresh background.
    view_.Delay(kRepaintWait);
}

void Scene::ShowDay() {
    view_.ShowPicture(Picture::kDay);
    view_.Delay(kRepaintWait);
}

void Scene::ShowBackgroundOf(int figure) {
    if (figure < kFirstDayFigure) {
        ShowNight();
    } else {
        ShowDay();
    }
}

void Scene::DrawShapesOf(int figure) {
    DrawingSurface& surface = view_.Surface();
    // Day figures get a black fill and outline at pen width 2; each night light sets its own fill,
    // so only a dark grey outline at width 1 is set here.
    if (figure > kLastNightFigure) {
        surface.SetFillColour(colour::kBlack);
        surface.SetForeColour(colour::kBlack);
        surface.SetPenWidth(2);
    } else {
        surface.SetForeColour(colour::kDarkGrey);
        surface.SetPenWidth(1);
    }
    // A number that is neither a night nor a day figure gets the pen set but nothing drawn.
    if (IsNightFigure(figure)) {
        DrawNightLights(figure, surface);
    } else if (IsDayFigure(figure)) {
        DrawDayShapes(figure, surface);
    }
}

void Scene::DrawFigure(int figure) {
    ShowBackgroundOf(figure);
    DrawShapesOf(figure);
}

void Scene::DrawTitle(int cur_figure, Language language) {
    DrawingSurface& surface = view_.Surface();
    if (cur_figure == kNoFigure) {
        ShowDay();
        const QString title = ByLanguage(language, QStringLiteral("Lumora"), QStringLiteral(" Lumora"));
        const QString font = QStringLiteral("Arial");
        surface.SetTextPosition(-45, 45);
        surface.SetFont(font, 40, true);
        surface.SetForeColour(colour::kWhite);
        surface.PrintText(title);
        // Reprinted in blue half a unit left and up, so the white print still shows below and to
        // the right as a shadow, since only the letters paint.
        surface.SetTextPosition(-45.5, 45.5);
        surface.SetForeColour(colour::kBlue);
        surface.SetFont(font, 40, true);
        surface.PrintText(title);
    }
    // Set whether or not the title was printed.
    surface.SetForeColour(colour::kBlack);
}

}  // namespace lumora
