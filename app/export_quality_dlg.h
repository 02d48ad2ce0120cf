#pragma once
// The export-quality dialog: a trackbar from 0 to 1000 for the export
// quality, the number beside it and a warning that high values need much
// memory. The caller stores the value when the user presses OK.

#include <QString>

#include "platform/ui/dialog.h"

class QLabel;
class QSlider;

namespace platform {
class Profile;
}

class Eprt_Qualty_Dlg : public platform::Dialog {
public:
    explicit Eprt_Qualty_Dlg(platform::Profile& profile, QWidget* parent = nullptr);

    QSlider* m_slider = nullptr;
    int m_quality = 0;
    QString m_qualityText;

protected:
    void OnInitDialog() override;

private:
    void OnHScroll(int position);

    platform::Profile& profile_;
    QLabel* label_ = nullptr;
};
