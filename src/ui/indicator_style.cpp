#include "ui/indicator_style.h"

#include <QAbstractButton>
#include <QProxyStyle>
#include <algorithm>

namespace kelo::ui {
namespace {

// The application's style with the indicator metrics of the layout.
class LayoutIndicatorStyle final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        constexpr int kIndicator = 13;
        constexpr int kLabelSpacing = 3;
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
                return widget == nullptr ? kIndicator : std::min(kIndicator, widget->height());
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return kLabelSpacing;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

void UseLayoutIndicator(QAbstractButton* button) {
    // One style for every such control of the program; it lives to the end.
    static auto* const style = new LayoutIndicatorStyle;
    button->setStyle(style);
}

}  // namespace kelo::ui
