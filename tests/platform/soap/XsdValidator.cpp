#include "tests/platform/soap/XsdValidator.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace soaptest {

namespace {

void Collect(void* user, xmlErrorPtr error) {
    auto* out = static_cast<QString*>(user);
    *out += QStringLiteral("line %1: %2").arg(error->line).arg(QString::fromUtf8(error->message).trimmed()) + QLatin1Char('\n');
}

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

QString Validate(_xmlSchema* schema, const QByteArray& xml, bool bodyOnly) {
    QString messages;
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlReadMemory(xml.constData(), int(xml.size()), "message.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) return QStringLiteral("not well-formed");
    xmlNode* node = xmlDocGetRootElement(doc.get());
    if (bodyOnly) {
        xmlNode* body = nullptr;
        for (xmlNode* c = node ? node->children : nullptr; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), "Body") == 0) body = c;
        node = nullptr;
        for (xmlNode* c = body ? body->children : nullptr; c && !node; c = c->next)
            if (c->type == XML_ELEMENT_NODE) node = c;
        if (!node) return QStringLiteral("no body element");
    }
    xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(ctxt, &Collect, &messages);
    const int rc = bodyOnly ? xmlSchemaValidateOneElement(ctxt, node) : xmlSchemaValidateDoc(ctxt, doc.get());
    xmlSchemaFreeValidCtxt(ctxt);
    if (rc != 0 && messages.isEmpty()) messages = QStringLiteral("invalid (%1)").arg(rc);
    return messages;
}

}  // namespace

XsdValidator::XsdValidator(const QString& schemaPath) {
    const QByteArray path = schemaPath.toLocal8Bit();
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(path.constData());
    QString messages;
    xmlSchemaSetParserStructuredErrors(p, &Collect, &messages);
    schema_ = xmlSchemaParse(p);
    xmlSchemaFreeParserCtxt(p);
    if (!schema_) throw std::runtime_error(("schema " + schemaPath + ": " + messages).toStdString());
}

XsdValidator::~XsdValidator() { xmlSchemaFree(schema_); }

QString XsdValidator::ValidateBody(const QByteArray& envelope) const { return Validate(schema_, envelope, true); }
QString XsdValidator::ValidateDocument(const QByteArray& xml) const { return Validate(schema_, xml, false); }

}  // namespace soaptest
