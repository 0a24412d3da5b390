#pragma once
// A small XML writer for SOAP messages: UTF-8 (or ISO-8859-1, for services that read nothing
// else: characters beyond it go as character references) straight into a byte array, one
// prefix per namespace for the whole message, each namespace declared on the outermost element
// that needs it while in scope. Text that XML cannot carry (control characters other than tab,
// CR and LF, lone surrogates) is refused, naming the element, rather than sent broken.
#include "platform/soap/Description.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace soap {

inline constexpr char kSoapEnvNs[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kSoapEncNs[] = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr char kXsiNs[] = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr char kXsdNs[] = "http://www.w3.org/2001/XMLSchema";

class Writer {
public:
    explicit Writer(Use use = Use::Literal, const char* encoding = nullptr);  // null: UTF-8

    Use use() const { return use_; }
    void Start(const char* ns, const char* name);  // ns null: unqualified
    void Declare(const char* ns);                  // on the open start tag, unless in scope
    void Attribute(const char* ns, const char* name, const QByteArray& value);
    void Nil();                                    // xsi:nil="true"
    void XsiType(const char* ns, const char* name);
    QByteArray QName(const char* ns, const char* name);  // binds ns on the open start tag
    void Text(const QString& text);
    void Ascii(const char* text, qsizetype size);  // already-safe text (numbers, names)
    void Ascii(const QByteArray& text) { Ascii(text.constData(), text.size()); }
    // A well-formed element read earlier (a kept document), written as it stands.
    void Raw(const QString& xml);
    bool latin1() const { return latin1_; }
    void End();
    QByteArray Take();

private:
    struct Ns {
        const char* ptr;
        QByteArray uri;
        QByteArray prefix;
        int inScope = 0;  // open elements that declare it (0 or 1 with one prefix per namespace)
    };
    struct Open {
        int ns;  // -1 unqualified
        const char* name;
        int declaredFrom;  // index into declared_ of the first declaration made on this element
    };
    int NsIndex(const char* ns);
    void Bind(int index);
    void CloseStartTag();
    void Escape(const QString& text, bool attribute);

    Use use_;
    bool latin1_ = false;
    QByteArray out_;
    std::vector<Ns> ns_;
    std::vector<Open> open_;
    std::vector<int> declared_;
    bool startTagOpen_ = false;
    int last_ = -1;
    int nextPrefix_ = 0;
};

}  // namespace soap
