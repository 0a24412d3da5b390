#include "tests/module/cargo/LoadsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <stdexcept>

namespace loadstest {

using namespace soap;

namespace {

constexpr int kMaxDepth = 2;  // contracts nest (a person's account holder is a person)

class Filler {
public:
    explicit Filler(Writer& w) : w_(w) {}

    void Contents(const TypeInfo& t, int depth) {
        for (int i = 0; i < t.memberCount; ++i) {
            const MemberInfo& m = t.members[i];
            const Slot s = detail::MemberSlot(m, t, Use::Literal);
            if (m.list && (m.flags & kUnbounded)) {  // items in place, without a wrapper
                Value(s, m, depth);
                Value(s, m, depth);
            } else if (m.list) {
                detail::StartList(w_, s, 2);
                const Slot item = detail::ItemSlot(s, Use::Literal);
                Value(item, m, depth);
                Value(item, m, depth);
                w_.End();
            } else {
                Value(s, m, depth);
            }
        }
    }

private:
    void Value(const Slot& s, const MemberInfo& m, int depth) {
        const int n = ++counter_;
        switch (m.kind) {
        case Kind::String: detail::Put(w_, s, QStringLiteral("texto %1 & <ç>").arg(n)); break;
        case Kind::Int: detail::Put(w_, s, qint32(n)); break;
        case Kind::Short: detail::Put(w_, s, qint16(n)); break;
        case Kind::Byte: detail::Put(w_, s, quint8(n % 256)); break;
        case Kind::Long: detail::Put(w_, s, qint64(9000000000LL + n)); break;
        case Kind::Bool: detail::Put(w_, s, n % 2 == 1); break;
        case Kind::Double: detail::Put(w_, s, n + 0.1); break;
        case Kind::Decimal: detail::Put(w_, s, TXSDecimal(QStringLiteral("-1234567890.%1000").arg(n))); break;
        case Kind::DateTime: detail::Put(w_, s, TXSDateTime(QStringLiteral("2024-02-29T23:59:59.1234567-03:00"))); break;
        case Kind::AnyType: detail::Put(w_, s, base::Variant::FromText(QStringLiteral("qualquer %1").arg(n))); break;
        case Kind::Base64: detail::Put(w_, s, QByteArray::number(n)); break;
        case Kind::Enum: detail::PutEnum(w_, s, n % m.enumeration->count); break;
        case Kind::Xml:
            w_.Raw(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"Tabela%1\" type=\"xs:string\"/></xs:schema>").arg(n));
            break;
        case Kind::Object:
            if (depth >= kMaxDepth) {
                detail::PutNil(w_, s);
            } else {
                w_.Start(s.ns, s.name);
                w_.Declare(m.object->ns);
                Contents(*m.object, depth + 1);
                w_.End();
            }
            break;
        }
    }

    Writer& w_;
    int counter_ = 0;
};

}  // namespace

QByteArray Populated(const TypeInfo& t) {
    Writer w;
    w.Start(t.ns, t.name);
    w.Declare(t.ns);
    Filler(w).Contents(t, 0);
    w.End();
    return w.Take();
}


QString WsdlDir() { return QStringLiteral(LOADS_WSDL_DIR); }

const soaptest::XsdValidator& RequestSchema() {
    static const soaptest::XsdValidator v(WsdlDir() + QStringLiteral("/Cargas.xsd"));
    return v;
}

const soaptest::XsdValidator& ContractSchema() {
    // One schema importing every namespace of the description, each from its own file.
    static const auto validator = [] {
        static QTemporaryDir tmp;
        if (!tmp.isValid()) throw std::runtime_error("no temporary directory");
        QString imports;
        const QDir dir(QStringLiteral(CARGO_SCHEMAS_DIR));
        for (const QString& name : dir.entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + name.toStdString());
            QXmlStreamReader r(&f);
            while (!r.atEnd() && !r.isStartElement()) r.readNext();
            const QString ns = r.attributes().value(QStringLiteral("targetNamespace")).toString();
            imports += QStringLiteral("<xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n").arg(ns, QUrl::fromLocalFile(dir.filePath(name)).toString());
        }
        const QString path = tmp.filePath(QStringLiteral("All.xsd"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write All.xsd");
        out.write(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:all-of-the-loads-service\">\n%1</xs:schema>\n")
                      .arg(imports)
                      .toUtf8());
        out.close();
        return std::make_unique<soaptest::XsdValidator>(path);
    }();
    return *validator;
}

}  // namespace loadstest
