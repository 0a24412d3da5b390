#pragma once
// TNumEdit: the edit box in which screens take numbers (page numbers, quantities, copies,
// document numbers). The text is the storage: Value is always read back from it. With the
// focus the text is a plain number with Decimals decimals ("1234,50"); without it the control
// paints the value with thousands separators ("1.234,50") while the text stays plain. Keys are
// filtered so that only a number can be typed, and a range can be enforced when the focus
// leaves.
#include "platform/ui/Controls.h"

class TNumEdit : public ui::TEdit {
public:
    TNumEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TNumEdit"); }

    // The digits and the first decimal separator of the text; negative when the text starts
    // with "-". Every other character (thousands separators, blanks, letters) is ignored.
    double Value() const;
    // Writes the value in fixed notation with Decimals decimals; selects all when focused.
    void SetValue(double value);

    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);  // rewrites the text from the current value
    ui::TAlignment Alignment() const { return alignment_; }
    void SetAlignment(ui::TAlignment alignment);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool show);

    // Both 0: no range. Otherwise the focus cannot leave with a value outside it.
    double MinValue = 0;
    double MaxValue = 0;
    // Called instead of the beep when the focus leaves with a value outside the range.
    ui::TNotifyEvent OnOutOfRange;

    // What the control paints while it does not have the focus.
    QString DisplayText() const;

    // The range check: out of range, the exit is refused (the form keeps the focus here).
    void DoExit() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString FixedText(double value) const;
    void Refuse(QKeyEvent* event);
    void TypeChar(QKeyEvent* event, QChar c);
    void ToggleSign();

    int decimals_ = 2;
    ui::TAlignment alignment_ = ui::taRightJustify;
    bool showSeparator_ = true;
    bool clickFocus_ = false;
};
