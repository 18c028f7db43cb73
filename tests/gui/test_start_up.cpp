// What the trainer's start-up leaves out of its first frame, and what it must
// still show: building and showing the window loads no image plugin and no
// SVG library; the menu bar's extension arrow, read only when drawn, is the
// style's own; the window icon is the icon's PNGs pixel for pixel.
#include <QFontDatabase>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include "TestMain.h"

#include "WindowRig.h"
#include "base/Random.h"
#include "window/Application.h"
#include "window/DesktopStyle.h"
#include "window/FontWarmUp.h"
#include "window/MainWindow.h"

namespace test_start_up {

using namespace lumora;

namespace {

// The libraries mapped into this process whose path contains `part`.
QStringList MappedLibraries(const QString& part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path)) {
            found << path;
        }
    }
    return found;
}

QImage Pixels(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // First: any image read earlier in this process would have loaded them.
    void TheFirstFrameLoadsNoImagePlugin() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
            QSKIP("needs /proc/self/maps");
        }
        FontWarmUp fonts;
        ConfigureApplication();
        fonts.Wait();
        test::WindowRig rig(1);
        MainWindow& window = rig.window();
        QVERIFY(rig.Show());  // the first resize and the title screen
        QVERIFY(window.CanvasImage().pixelColor(0, 0).isValid());
        QCOMPARE(MappedLibraries(QStringLiteral("/imageformats/")), QStringList());
        QCOMPARE(MappedLibraries(QStringLiteral("libQt6Svg")), QStringList());

        // Narrowed until the menus do not fit, the bar shows its extension
        // button with the style's arrow.
        window.resize(60, window.height());
        auto* extension = window.MenuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        QTRY_VERIFY(extension->isVisible());
        QVERIFY(!extension->grab().isNull());
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const QStyle* base = style->baseStyle();
        QCOMPARE(Pixels(extension->icon(), 16),
                 Pixels(base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
    }

    void DeferredIconsAreTheBaseStylesIcons() {
        DesktopStyle style;
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon deferred = style.standardIcon(which);
            const QIcon real = style.baseStyle()->standardIcon(which);
            QVERIFY(!real.isNull());
            for (const int size : {8, 16, 32}) {
                QCOMPARE(Pixels(deferred, size), Pixels(real, size));
            }
            QCOMPARE(deferred.availableSizes(), real.availableSizes());
        }
        // Every other icon comes straight from the base style.
        QCOMPARE(Pixels(style.standardIcon(QStyle::SP_MessageBoxInformation), 32),
                 Pixels(style.baseStyle()->standardIcon(QStyle::SP_MessageBoxInformation), 32));
    }

    void WindowIconIsTheIconsPngs() {
        MainWindow window;
        const QIcon icon = window.windowIcon();
        QList<QSize> sizes;
        for (const int size : {16, 32, 48, 64, 128}) {
            sizes << QSize(size, size);
            const QImage png(QStringLiteral(LUMORA_SOURCE_DIR "/data/icons/png/lumora-%1.png").arg(size));
            QVERIFY(!png.isNull());
            QCOMPARE(Pixels(icon, size), png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        QCOMPARE(icon.availableSizes(), sizes);
    }

    void FontWarmUpMayBeWaitedForAnyNumberOfTimes() {
        FontWarmUp fonts;
        fonts.Wait();
        fonts.Wait();
        QVERIFY(!QFontDatabase::families().isEmpty());
        FontWarmUp never_waited;  // its destructor waits
    }
};

LUMORA_TEST(TestStartUp)

}  // namespace test_start_up

#include "test_start_up.moc"
