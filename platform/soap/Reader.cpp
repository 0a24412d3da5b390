#include "platform/soap/Reader.h"

#include "platform/soap/Errors.h"
#include "platform/soap/Writer.h"

#include <QByteArrayView>
#include <QXmlStreamWriter>

namespace soap {

namespace {

// One linear pass over the bytes counting the attributes of each start tag (an '=' outside
// quotes), so that an element with thousands of them never reaches the stream reader.
// Comments, CDATA sections and processing instructions are stepped over; a DTD is refused by
// the reader later anyway.
void CheckAttributeCounts(QByteArrayView data, int max) {
    const qsizetype n = data.size();
    qsizetype i = 0;
    auto skipPast = [&](const char* marker) {
        const qsizetype end = data.indexOf(QByteArrayView(marker), i);
        i = end < 0 ? n : end + qsizetype(qstrlen(marker));
    };
    while ((i = data.indexOf('<', i)) >= 0) {
        ++i;
        const QByteArrayView rest = data.sliced(i);
        if (rest.startsWith("!--")) {
            skipPast("-->");
        } else if (rest.startsWith("![CDATA[")) {
            skipPast("]]>");
        } else if (rest.startsWith("?")) {
            skipPast("?>");
        } else if (rest.startsWith("!") || rest.startsWith("/")) {
            skipPast(">");
        } else {
            int count = 0;
            char quote = 0;
            for (; i < n; ++i) {
                const char c = data[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++count > max)
                        throw ESOAPError(QStringLiteral("Unreadable XML: an element with more than %1 attributes").arg(max));
                } else if (c == '>') {
                    break;
                }
            }
        }
        if (i >= n) break;
    }
}

}  // namespace

Reader::Reader(const QByteArray& data, const ReadLimits& limits) : limits_(limits) {
    if (data.size() > limits.maxBytes)
        throw ESOAPError(QStringLiteral("XML of %1 bytes exceeds the limit of %2").arg(data.size()).arg(limits.maxBytes));
    CheckAttributeCounts(data, limits.maxAttributes);
    r_.addData(data);
    r_.setNamespaceProcessing(true);
}

void Reader::Fail(const QString& what) const {
    throw ESOAPError(QStringLiteral("Unreadable XML at line %1: %2").arg(r_.lineNumber()).arg(what));
}

void Reader::Charge(qint64 bytes) {
    built_ += bytes;
    if (built_ > limits_.maxBuiltBytes)
        Fail(QStringLiteral("the document builds more than %1 bytes of values").arg(limits_.maxBuiltBytes));
}

void Reader::CheckListItems(qint64 count, const char* listName) const {
    if (count > limits_.maxListItems)
        Fail(QStringLiteral("list '%1' has more than %2 items").arg(QString::fromUtf8(listName)).arg(limits_.maxListItems));
}

void Reader::ExpectEnd() {
    while (!r_.atEnd()) {
        const auto t = Next();
        if (t == QXmlStreamReader::EndDocument) return;
        if (t == QXmlStreamReader::StartElement || (t == QXmlStreamReader::Characters && !r_.isWhitespace()))
            Fail(QStringLiteral("content after the document element"));
    }
}

QXmlStreamReader::TokenType Reader::Next() {
    const auto t = r_.readNext();
    switch (t) {
    case QXmlStreamReader::Invalid:
        Fail(r_.errorString());
    case QXmlStreamReader::DTD:
        Fail(QStringLiteral("document type declarations are not accepted"));
    case QXmlStreamReader::EntityReference:
        Fail(QStringLiteral("entity references are not accepted"));
    case QXmlStreamReader::StartElement:
        if (++depth_ > limits_.maxDepth) Fail(QStringLiteral("nesting deeper than %1 levels").arg(limits_.maxDepth));
        break;
    case QXmlStreamReader::EndElement:
        --depth_;
        break;
    default:
        break;
    }
    return t;
}

bool Reader::ToRoot() {
    while (!r_.atEnd()) {
        const auto t = Next();
        if (t == QXmlStreamReader::StartElement) return true;
        if (t == QXmlStreamReader::EndDocument) break;
    }
    return false;
}

bool Reader::NextChild() {
    for (;;) {
        const auto t = Next();
        if (t == QXmlStreamReader::StartElement) return true;
        if (t == QXmlStreamReader::EndElement) return false;
        if (t == QXmlStreamReader::EndDocument) Fail(QStringLiteral("unexpected end of document"));
    }
}

bool Reader::IsNil() const {
    const QStringView v = r_.attributes().value(QLatin1String(kXsiNs), QLatin1String("nil"));
    return v == QLatin1String("true") || v == QLatin1String("1");
}

QString Reader::XsiTypeLocalName() const {
    const QStringView v = r_.attributes().value(QLatin1String(kXsiNs), QLatin1String("type"));
    const qsizetype colon = v.indexOf(u':');
    return (colon >= 0 ? v.mid(colon + 1) : v).toString();
}

QString Reader::ReadText() {
    QString text;
    for (;;) {
        const auto t = Next();
        if (t == QXmlStreamReader::Characters) {
            text += r_.text();
        } else if (t == QXmlStreamReader::StartElement) {
            Fail(QStringLiteral("element '%1' where text was expected").arg(r_.name()));
        } else if (t == QXmlStreamReader::EndElement) {
            return text;
        } else if (t == QXmlStreamReader::EndDocument) {
            Fail(QStringLiteral("unexpected end of document"));
        }
    }
}

void Reader::Skip() {
    const int target = depth_ - 1;
    while (depth_ > target) {
        if (Next() == QXmlStreamReader::EndDocument) Fail(QStringLiteral("unexpected end of document"));
    }
}

// The current start tag, its own namespace declarations (and so its prefixes) kept.
void Reader::StartCopy(QXmlStreamWriter& w) {
    for (const auto& d : r_.namespaceDeclarations()) {
        if (d.prefix().isEmpty()) w.writeDefaultNamespace(d.namespaceUri().toString());
        else w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    }
    w.writeStartElement(r_.namespaceUri().toString(), r_.name().toString());
    for (const auto& a : r_.attributes())
        if (a.namespaceUri() != QLatin1String("http://www.w3.org/2000/xmlns/") && a.qualifiedName() != QLatin1String("xmlns"))
            w.writeAttribute(a.namespaceUri().toString(), a.name().toString(), a.value().toString());
}

void Reader::CopyContent(QXmlStreamWriter& w) {
    const int target = depth_ - 1;
    for (;;) {
        const auto t = Next();
        if (depth_ == target) break;
        switch (t) {
        case QXmlStreamReader::StartElement: StartCopy(w); break;
        case QXmlStreamReader::EndElement: w.writeEndElement(); break;
        case QXmlStreamReader::Characters: w.writeCharacters(r_.text().toString()); break;
        case QXmlStreamReader::EndDocument: Fail(QStringLiteral("unexpected end of document"));
        default: break;
        }
    }
}

QString Reader::ReadInnerXml() {
    QString xml;
    QXmlStreamWriter w(&xml);
    CopyContent(w);
    return xml;
}

QString Reader::ReadOuterXml() {
    QString xml;
    QXmlStreamWriter w(&xml);
    StartCopy(w);
    CopyContent(w);
    w.writeEndElement();
    return xml;
}

bool Reader::IsSoapArray() const {
    return r_.attributes().hasAttribute(QLatin1String(kSoapEncNs), QLatin1String("arrayType"));
}

}  // namespace soap
