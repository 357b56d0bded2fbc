#pragma once
// A group box that draws its own caption on its frame line: a thin rounded
// frame in the palette's mid colour whose top line runs through the middle
// of the caption and is broken under it; the caption sits 8 pixels in, at
// the window's scale, in the window-text colour. Drawing it here rather than
// in a style sheet keeps the controls inside under the desktop's own style.
// A box without a caption is drawn by the style as any group box.

#include <QGroupBox>

namespace poolwise {

class CaptionGroupBox : public QGroupBox {
public:
    CaptionGroupBox(const QString& caption, QWidget* parent);

    // The scale its gaps and corners are drawn at (the window's).
    void setScale(double scale);
    // Where its caption's text is drawn; empty without a caption.
    QRect captionRect() const { return places().label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Places {
        QRect frame;
        QRect label; // the caption's text
        QRect title; // the text and the gap either side, where the line breaks
    };
    Places places() const;
    // The room inside the frame, for the controls it holds.
    void placeContents();

    double scale_ = 1;
};

} // namespace poolwise
