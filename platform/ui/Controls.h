#pragma once
// The standard controls: each is the Qt widget with the classic properties the screens use.
// Constructors take the parent (a form, panel, group box, tab sheet or tool bar) and the
// component name; the form that holds the parent owns the control.
#include "platform/base/DateTime.h"
#include "platform/ui/Component.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include <vector>

class QMenu;

class QButtonGroup;

namespace ui {

// ------------------------------------------------------------------ buttons

class TButton : public TWinControlT<QPushButton> {
public:
    TButton(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TButton"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Clicking sets the form's ModalResult to this (before OnClick runs; the form closes
    // after OnClick returns, and not when it raised).
    TModalResult ModalResult = mrNone;
    // Enter anywhere in the form clicks the default button; Esc the cancel button.
    bool Default() const { return default_; }
    void SetDefault(bool value) { default_ = value; }
    bool Cancel = false;

    void Click() override;

private:
    bool default_ = false;
};

class TBitBtn : public TButton {
public:
    using TButton::TButton;
    QString ClassName() const override { return QStringLiteral("TBitBtn"); }
    void SetGlyph(const QIcon& icon) { setIcon(icon); }
};

// A flat button that never takes the focus (so the control being typed in keeps it, and its
// exit does not run on the click).
class TSpeedButton : public TWinControlT<QToolButton> {
public:
    TSpeedButton(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TSpeedButton"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }
    void SetGlyph(const QIcon& icon) { setIcon(icon); }
    bool Down() const { return isChecked(); }
    void SetDown(bool down);
};

// ------------------------------------------------------------------ text

class TLabel : public TWinControlT<QLabel> {
public:
    TLabel(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TLabel"); }

    // "&" marks the accelerator (shown underlined, "&&" is an ampersand); with FocusControl
    // set, Alt+letter focuses that control.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetFocusControl(QWidget* control);
    bool AutoSize = true;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }
    void SetFontColor(TColor color);
    void SetBold(bool bold);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TAlignment alignment_ = taLeftJustify;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TEdit : public TWinControlT<QLineEdit> {
public:
    TEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TEdit"); }

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool ro) { setReadOnly(ro); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    TEditCharCase CharCase = ecNormal;
    void SetPasswordChar(QChar c) { setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password); }
    void SelectAll() { selectAll(); }
    int SelStart() const { return cursorPosition(); }
    void SetSelStart(int pos) { setCursorPosition(pos); }
    int SelLength() const { return selectedText().size(); }
    QString SelText() const { return selectedText(); }
    bool Modified() const { return isModified(); }
    void SetModified(bool m) { setModified(m); }

    // After every change of the text, also by code.
    TNotifyEvent OnChange;

private:
    int maxLength_ = 0;
};

// The lines of a memo, in the classic list vocabulary.
class TMemoLines {
public:
    explicit TMemoLines(QPlainTextEdit* edit) : edit_(edit) {}
    int Count() const;
    QString Strings(int index) const;
    void Add(const QString& line);
    void Clear();
    QString Text() const;
    void SetText(const QString& text);

private:
    QPlainTextEdit* edit_;
};

class TMemo : public TWinControlT<QPlainTextEdit> {
public:
    TMemo(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TMemo"); }

    TMemoLines Lines() { return TMemoLines(this); }
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t) { setPlainText(t); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool ro) { setReadOnly(ro); }
    void SetWordWrap(bool wrap) { setLineWrapMode(wrap ? WidgetWidth : NoWrap); }
    int MaxLength = 0;
    TNotifyEvent OnChange;
};

// ------------------------------------------------------------------ choices

class TCheckBox : public TWinControlT<QCheckBox> {
public:
    TCheckBox(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TCheckBox"); }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    // A change runs OnClick, also when made by code.
    void SetChecked(bool checked);
};

class TRadioGroup : public TWinControlT<QGroupBox> {
public:
    TRadioGroup(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TRadioGroup"); }

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    int ItemIndex() const;
    // A change runs OnClick, also when made by code.
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    QAbstractButton* Button(int index) const;

private:
    void rebuild();
    QStringList items_;
    int columns_ = 1;
    QButtonGroup* group_;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControlT<QComboBox> {
public:
    TComboBox(QWidget* parent, const QString& name, TComboBoxStyle style = csDropDown);
    QString ClassName() const override { return QStringLiteral("TComboBox"); }

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& item) { addItem(item); }
    void Clear() { clear(); }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);  // does not run OnChange
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    void SetDropDownCount(int n) { setMaxVisibleItems(n); }

    // The user chose an item or typed.
    TNotifyEvent OnChange;

private:
    TComboBoxStyle style_;
};

// ------------------------------------------------------------------ dates and times

// A date edit that can be empty (Date() 0 and IsNull() then).
class TDateEdit : public TWinControlT<QDateEdit> {
public:
    TDateEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TDateEdit"); }

    base::TDateTime Date() const;
    void SetDate(base::TDateTime date);  // 0 empties it
    bool IsNull() const;
    void Clear();
    QString Text() const { return text(); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool ro) { setReadOnly(ro); }

    // The user changed the date.
    TNotifyEvent OnChange;

protected:
    bool settingByCode_ = false;
};

class TTimeEdit : public TWinControlT<QTimeEdit> {
public:
    TTimeEdit(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TTimeEdit"); }

    base::TDateTime Time() const;  // the fraction of a day
    void SetTime(base::TDateTime time);
    TNotifyEvent OnChange;

private:
    bool settingByCode_ = false;
};

// ------------------------------------------------------------------ containers

class TTabSheet;

class TPageControl : public TWinControlT<QTabWidget> {
public:
    TPageControl(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TPageControl"); }

    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);  // does not run OnChange
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index);

    // The user chose another page.
    TNotifyEvent OnChange;

private:
    bool settingByCode_ = false;
};

class TTabSheet : public TWinControlT<QWidget> {
public:
    TTabSheet(TPageControl* pageControl, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TTabSheet"); }

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool TabVisible() const;
    void SetTabVisible(bool visible);
    int PageIndex() const;
    TPageControl* PageControl() const { return pageControl_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TPageControl* pageControl_;
};

class TGroupBox : public TWinControlT<QGroupBox> {
public:
    TGroupBox(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TGroupBox"); }
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

protected:
    void resizeEvent(QResizeEvent* event) override;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControlT<QFrame> {
public:
    TPanel(QWidget* parent, const QString& name, const QString& caption = QString());
    QString ClassName() const override { return QStringLiteral("TPanel"); }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TBevelCut bevel_ = bvRaised;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TWinControlT<QFrame> {
public:
    TBevel(QWidget* parent, const QString& name, TBevelShape shape = bsBox);
    QString ClassName() const override { return QStringLiteral("TBevel"); }
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_;
};

// Lays its visible children out from left to right, in creation order. When they do not fit,
// the ones from the first that does not fit onwards leave the bar (they keep their state) and
// an overflow button at the bar's right end offers them, as Qt's own toolbars do: a button as
// a command, a combo box as the list of its items (under the caption of the label before it).
class TToolBar : public TWinControlT<QWidget> {
public:
    TToolBar(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TToolBar"); }

    int ButtonWidth = 0;   // 0: each button's own width
    int ButtonHeight = 0;  // 0: the bar's height
    bool ShowCaptions = true;
    // A divider between groups of buttons.
    TBevel* AddSeparator(const QString& name, int width = 8);
    void Arrange();

    // The overflow button (named "<bar>_Overflow"), shown only while something does not fit.
    QToolButton* OverflowButton() const { return overflow_; }
    // The children that do not fit, in order.
    const std::vector<QWidget*>& OverflowItems() const { return overflowed_; }
    // The overflow button's menu, filled as it pops up.
    QMenu* OverflowMenu();

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillOverflowMenu();
    QToolButton* overflow_ = nullptr;
    QMenu* overflowMenu_ = nullptr;
    std::vector<QWidget*> overflowed_;
    bool arranging_ = false;
};

class TImage : public TWinControlT<QLabel> {
public:
    TImage(QWidget* parent, const QString& name);
    QString ClassName() const override { return QStringLiteral("TImage"); }

    void SetPicture(const QImage& image);
    bool LoadFromFile(const QString& path);
    QImage Picture() const { return image_; }
    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool stretch) { setScaledContents(stretch); }
    void SetCenter(bool center) { setAlignment(center ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace ui
