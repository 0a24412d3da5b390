#include "platform/ui/Screenshot.h"

#include "platform/ui/Component.h"
#include "platform/ui/Form.h"

#include <QCoreApplication>

namespace ui {

QImage grabForm(TForm& form) {
    bool wasVisible = form.isVisible();
    if (!wasVisible) {
        // Shown without activation: the picture must not move anybody's focus.
        form.setAttribute(Qt::WA_ShowWithoutActivating, true);
        form.show();
    }
    QCoreApplication::processEvents();
    AlignControls(&form);
    QImage image = form.grab().toImage();
    if (!wasVisible) {
        form.hide();
        form.setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    return image;
}

}  // namespace ui
