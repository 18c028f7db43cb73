// Build tool: turns Lumora's icon PNGs into C++ arrays of premultiplied ARGB
// pixels, so that the trainer shows its window icon without decoding an image
// at start-up (Qt offers every image file to each of its image plugins first,
// and loads them all to ask).
// Usage: lumora-icon-pixels OUTPUT.cpp ICON-16.png ICON-32.png ...
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp IMAGE.png...\n", argv[0]);
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Made from data/icons/png by tools/icon_pixels.cpp when Lumora is built.\n"
        << "#include \"window/IconPixels.h\"\n\nnamespace lumora {\n\nnamespace {\n\n";
    QStringList entries;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path, "PNG");
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "%s: cannot read a square PNG from %s\n", argv[0], argv[i]);
            return 1;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QString name = QStringLiteral("kIcon%1").arg(image.width());
        out << "const std::uint32_t " << name << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < image.width(); ++x) {
                out << " 0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << ',';
            }
        }
        out << "\n};\n\n";
        entries << QStringLiteral("    {%1, %2},\n").arg(image.width()).arg(name);
    }
    out << "const IconPixels kImages[] = {\n"
        << entries.join(QString()) << "};\n\n}  // namespace\n\n"
        << "const std::span<const IconPixels> kWindowIcon(kImages);\n\n}  // namespace lumora\n";
    out.flush();

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
