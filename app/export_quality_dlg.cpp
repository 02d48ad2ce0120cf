/*
 * Builds the export-quality dialog from its template and ties a slider from 0 to 1000 to the
 * number shown beside it. The constructor only places the controls. OnInitDialog reads the stored
 * quality, then sets the slider's range, its thumb and the label. Only after that does it connect
 * the slider, so every later move goes through OnHScroll, which keeps m_quality, m_qualityText and
 * the label in step.
 */
#include "app/export_quality_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "platform/base/profile.h"
#include "resources/command_ids.h"
#include "resources/settings_names.h"

namespace {

// The template's controls, in order.
enum Control : size_t { kOkButton, kSlider, kQualityLabel, kWarning };

constexpr int kMinimumQuality = 0;
constexpr int kMaximumQuality = 1000;

}  // namespace

Eprt_Qualty_Dlg::Eprt_Qualty_Dlg(platform::Profile& profile, QWidget* parent)
    : Dialog(IDD_EXPORT_QUALITY, parent), profile_(profile) {
    const auto& controls = Template().controls;

    auto* ok = new QPushButton(QString::fromUtf8(controls[kOkButton].text));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    PlaceControl(kOkButton, ok);

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setTickPosition(QSlider::NoTicks);
    PlaceControl(kSlider, m_slider);

    label_ = new QLabel(QString::fromUtf8(controls[kQualityLabel].text));
    PlaceControl(kQualityLabel, label_);

    auto* warning = new QLabel(QString::fromUtf8(controls[kWarning].text));
    warning->setAlignment(Qt::AlignCenter);
    PlaceControl(kWarning, warning);
}

void Eprt_Qualty_Dlg::OnInitDialog() {
    m_slider->setRange(kMinimumQuality, kMaximumQuality);
    m_quality = profile_.GetProfileInt(res::kProgramSection, res::kExportQualityEntry, res::kDefaultExportQuality);
    // The thumb stops at the range's end; the number keeps a stored value outside it.
    m_slider->setValue(m_quality);
    m_qualityText = QString::number(m_quality);
    label_->setText(m_qualityText);
    // Connected only now, so that placing the thumb does not change the value.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) { OnHScroll(position); });
    // When actionTriggered fires, the slider position already reflects the step but the value does
    // not yet, so this reads sliderPosition to show the number while the thumb is dragged.
    connect(m_slider, &QSlider::actionTriggered, this, [this] { OnHScroll(m_slider->sliderPosition()); });
}

void Eprt_Qualty_Dlg::OnHScroll(int position) {
    m_quality = position;
    m_qualityText = QString::number(m_quality);
    label_->setText(m_qualityText);
}
