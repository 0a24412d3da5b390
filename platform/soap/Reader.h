#pragma once
// Reading untrusted XML: QXmlStreamReader with any DTD refused (so no entity of any kind can
// be declared or expanded), a size limit and an attribute count per element checked before
// parsing, a nesting limit checked on every element, and a budget of what a response may
// build (objects and texts, items per list) charged as the serializer builds it. Every refusal
// and every malformed input is an ESOAPError.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

class QXmlStreamWriter;

namespace soap {

struct ReadLimits {
    qint64 maxBytes = 64 * 1024 * 1024;
    int maxDepth = 96;
    // Per element, namespace declarations included. The contracts use two or three; the
    // stream reader's cost grows with the square of the count, so it is checked first.
    int maxAttributes = 32;
    qint64 maxListItems = 100000;             // per list
    qint64 maxBuiltBytes = 256 * 1024 * 1024;  // objects and texts built from one document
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
    QString ReadOuterXml();            // the current element itself, as XML text
    bool IsSoapArray() const;          // a SOAP-encoded array (soapenc:arrayType given)
    // After the document element: only whitespace, comments and processing instructions.
    void ExpectEnd();
    [[noreturn]] void Fail(const QString& what) const;

    // The serializer charges what it builds; beyond the budget the document is refused.
    void Charge(qint64 bytes);
    void CheckListItems(qint64 count, const char* listName) const;

private:
    QXmlStreamReader::TokenType Next();
    void CopyContent(QXmlStreamWriter& w);
    void StartCopy(QXmlStreamWriter& w);

    QXmlStreamReader r_;
    ReadLimits limits_;
    int depth_ = 0;
    qint64 built_ = 0;
};

}  // namespace soap
