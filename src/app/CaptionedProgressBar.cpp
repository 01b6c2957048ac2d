/*
 * Stores the caption that text() returns and repaints only on change.
 */
#include "app/CaptionedProgressBar.h"

namespace fendrel {

void CaptionedProgressBar::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

}  // namespace fendrel
