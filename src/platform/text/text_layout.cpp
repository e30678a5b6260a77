#include "platform/text/text_layout.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "platform/paint/qt_types.h"
#include "protocol/utf8.h"

namespace pomvale {
namespace {

/// Qt's font sizes are whole pixels, so text is shaped this many times too large and scaled down.
constexpr double kFine = 8;
/// The baseline's distance from the top of a line, in font sizes. It centres capitals and digits in the line.
constexpr double kBaseline = 0.96;
constexpr double kUnlimitedWidth = 1e6;
/// Far more than any window shows. A text from outside may be of any length, and laying out a million characters
/// takes over a minute, so the rest is cut off.
constexpr std::size_t kMostLaidOutBytes = 10'000;

/// The runs up to kMostLaidOutBytes, with an ellipsis where they were cut.
std::vector<TextRun> cutToLength(std::span<const TextRun> runs) {
    std::vector<TextRun> kept;
    std::size_t room = kMostLaidOutBytes;
    for (const TextRun& run : runs) {
        kept.push_back(run);
        if (run.text.size() <= room) {
            room -= run.text.size();
            continue;
        }
        std::size_t end = room;
        while (end > 0 && !protocol::utf8::beginsCodePoint(run.text[end])) --end;
        kept.back().text.resize(end);
        kept.back().text += "\u2026";
        break;
    }
    return kept;
}

std::size_t bytesIn(std::span<const TextRun> runs) {
    std::size_t bytes = 0;
    for (const TextRun& run : runs) bytes += run.text.size();
    return bytes;
}

struct Lettering {
    QGlyphRun glyphs;
    Color color;
};

/// A plate behind some letters of a line, in the line's own units.
struct Plate {
    QRectF box;
    Color color;
};

/// How far a plate reaches past its letters, and how round its corners are, in the text's units.
constexpr double kPlateMargin = 1.5, kPlateRadius = 3;

/// One line, painted from the outlines of its glyphs so that it looks the same at every scale.
class LineGraphic final : public Graphic {
public:
    LineGraphic(Rect bounds, std::vector<Lettering> letters, std::vector<Plate> plates, Point offset,
                const TextStyle& style)
        : Graphic(bounds, false),
          letters_(std::move(letters)),
          plates_(std::move(plates)),
          offset_(offset),
          style_(style) {}

    void paint(QPainter& painter) const override {
        painter.translate(toQt(offset_));
        painter.scale(1 / kFine, 1 / kFine);
        painter.setPen(Qt::NoPen);
        for (const Plate& plate : plates_) {
            painter.setBrush(toQt(plate.color));
            painter.drawRoundedRect(plate.box, kPlateRadius * kFine, kPlateRadius * kFine);
        }
        std::vector<QPainterPath> outlines;
        for (const Lettering& lettering : letters_) outlines.push_back(outlineOf(lettering.glyphs));
        if (style_.outlineWidth > 0) {
            const QPen pen = roundPen(style_.outline, 2 * style_.outlineWidth * kFine);
            for (const QPainterPath& outline : outlines) painter.strokePath(outline, pen);
        }
        for (std::size_t i = 0; i < outlines.size(); ++i) painter.fillPath(outlines[i], toQt(letters_[i].color));
    }

private:
    static QPainterPath outlineOf(const QGlyphRun& run) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        const QRawFont font = run.rawFont();
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
        return outline;
    }

    std::vector<Lettering> letters_;
    std::vector<Plate> plates_;
    Point offset_;
    TextStyle style_;
};

QFont fontOf(const TextStyle& style, double size) {
    QFont font(QStringLiteral("Quicksand"));
    font.setWeight(style.bold ? QFont::Bold : QFont::Medium);
    font.setPixelSize(std::max(1, qRound(size * kFine)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// A run's place in the whole text, counted in Qt's UTF-16 units.
struct Span {
    int start;
    int end;
    Color color;
    double size;
    std::optional<Color> backing;
};

class Typesetter {
public:
    Typesetter(std::span<const TextRun> runs, const TextStyle& style, LayoutOptions options)
        : style_(style), options_(options) {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        for (const TextRun& run : runs) {
            const int start = static_cast<int>(text.size());
            text += QString::fromStdString(run.text);
            const double size = run.size.value_or(style.size) * options.scale;
            spans_.push_back(
                {start, static_cast<int>(text.size()), run.color.value_or(style.color), size, run.backing});
            QTextCharFormat format;
            if (run.size) format.setFont(fontOf(style, size));
            // Differing formats keep a ligature from joining letters of two colours.
            format.setForeground(toQt(spans_.back().color));
            formats.append({start, spans_.back().end - start, format});
        }
        plain_ = text;
        layout_.setText(text.replace(u'\n', QChar::LineSeparator).replace(u'\r', QChar(0x200B)));
        layout_.setFont(fontOf(style, style.size * options.scale));
        if (runs.size() > 1 || (!runs.empty() && runs[0].size)) layout_.setFormats(formats);

        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
    }

    TextLayout set() {
        layout_.beginLayout();
        for (QTextLine line; (line = layout_.createLine()).isValid();) {
            line.setLineWidth(options_.wrapWidth > 0 ? options_.wrapWidth * kFine : kUnlimitedWidth);
        }
        layout_.endLayout();
        for (int i = 0; i < layout_.lineCount(); ++i) addLine(layout_.lineAt(i));
        return std::move(result_);
    }

private:
    void addLine(const QTextLine& line) {
        const int start = line.textStart();
        const int end = start + line.textLength();
        std::vector<Lettering> letters;
        std::vector<Plate> plates;
        double size = 0;
        for (const Span& span : spans_) {
            const int from = std::max(start, span.start);
            const int to = std::min(end, span.end);
            if (from >= to) continue;
            size = std::max(size, span.size);
            for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from)) letters.push_back({glyphs, span.color});
            if (span.backing) {
                const double margin = kPlateMargin * kFine;
                const double left = line.cursorToX(from), right = line.cursorToX(to);
                plates.push_back(
                    {QRectF(left - margin, line.y(), right - left + 2 * margin, line.height()), *span.backing});
            }
        }
        if (size == 0) size = style_.size * options_.scale;

        const double width = line.naturalTextWidth() / kFine;
        const double left = style_.align == Align::Left ? 0 : style_.align == Align::Right ? -width : -width / 2;
        const Rect box{left, result_.size.height, width, size * kLineHeight};
        const Point offset{left, box.y + size * kBaseline - (line.y() + line.ascent()) / kFine};
        Art art;
        if (!letters.empty()) {
            const Rect inked = box.grown(style_.outlineWidth + size / 10 + (plates.empty() ? 0 : kPlateMargin));
            art = Art(std::make_shared<LineGraphic>(inked, std::move(letters), std::move(plates), offset, style_));
        }
        if (options_.withStops) addStops(line, left);
        result_.lines.push_back({std::move(art), box});
        result_.size = {std::max(result_.size.width, width), box.bottom()};
    }

    void addStops(const QTextLine& line, double left) {
        const bool last = line.lineNumber() + 1 == layout_.lineCount();
        const int end = line.textStart() + line.textLength() + last;
        for (int position = line.textStart(); position < end; ++position) {
            // To Qt an empty text has no valid position at all.
            if (position > 0 && !layout_.isValidCursorPosition(position)) continue;
            bytes_ += QStringView(plain_).sliced(counted_, position - counted_).toUtf8().size();
            counted_ = position;
            result_.stops.push_back({bytes_, result_.lines.size(), left + line.cursorToX(position) / kFine});
        }
    }

    const TextStyle& style_;
    LayoutOptions options_;
    QString plain_;
    std::vector<Span> spans_;
    QTextLayout layout_;
    TextLayout result_;
    /// The first `counted_` units of the text are `bytes_` long in UTF-8.
    int counted_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace

TextLayout layOutText(std::span<const TextRun> runs, const TextStyle& style, LayoutOptions options) {
    if (bytesIn(runs) > kMostLaidOutBytes) return Typesetter(cutToLength(runs), style, options).set();
    return Typesetter(runs, style, options).set();
}

}  // namespace pomvale
