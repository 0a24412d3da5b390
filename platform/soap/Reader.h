#pragma once
// Reading untrusted XML: QXmlStreamReader with any DTD refused (so no entity of any kind can
// be declared or expanded), a size limit checked before parsing and a nesting limit checked
// on every element. Every refusal and every malformed input is an ESOAPError.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace soap {

struct ReadLimits {
    qint64 maxBytes = 64 * 1024 * 1024;
    int maxDepth = 96;
};

class Reader {
public:
    Reader(const QByteArray& data, const ReadLimits& limits = {});

    // Moves to the document element; false for a document without one.
    bool ToRoot();
    // On an element: moves to its next child element (true) or to its end (false). The caller
    // consumes each child completely (a read, Skip or a nested NextChild loop) before asking
    // for the next one.
    bool NextChild();
    QStringView Name() const { return r_.name(); }
    QStringView NamespaceUri() const { return r_.namespaceUri(); }
    bool IsNil() const;
    QString XsiTypeLocalName() const;  // local part of xsi:type, empty when absent
    QString ReadText();                // the element's text; a child element is an error
    void Skip();                       // the rest of the current element
    QString ReadInnerXml();            // the content of the current element, as XML text
    [[noreturn]] void Fail(const QString& what) const;

private:
    QXmlStreamReader::TokenType Next();

    QXmlStreamReader r_;
    ReadLimits limits_;
    int depth_ = 0;
};

}  // namespace soap
