#pragma once
// The About box as the program keeps it: made the first time it is shown,
// then kept. It has no logic or state to make at start-up.

#include "app/About.h"
#include "widgets/DialogOnDemand.h"

#include <memory>

namespace poolwise {

class AboutWindow final : public DialogOnDemand {
public:
    explicit AboutWindow(QWidget* parent = nullptr) : parent_(parent) {}

    // The box, made on the first call.
    TForm3& form() {
        if (!form_) {
            form_ = std::make_unique<TForm3>(parent_);
        }
        return *form_;
    }
    bool formMade() const { return form_ != nullptr; }
    QDialog& dialog() override { return form(); }

private:
    QWidget* parent_;
    std::unique_ptr<TForm3> form_;
};

} // namespace poolwise
