#pragma once

#include <QProgressBar>
#include <QString>

namespace fendrel {

// A progress bar that shows its caption exactly as given. The bar's own format would take "%p",
// "%v" and "%m" in a file name for placeholders, and has no way to escape them.
class CaptionedProgressBar : public QProgressBar {
    Q_OBJECT

  public:
    explicit CaptionedProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) {}

    void SetCaption(const QString& caption);
    QString text() const override { return caption_; }

  private:
    QString caption_;
};

}  // namespace fendrel
