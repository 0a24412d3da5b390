#include "tests/module/cargo/FiscalTestSupport.h"

#include "WSCTe.h"
#include "WSMDFe.h"
#include "WSNFe.h"
#include "ZavirodIrarServices1.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <map>
#include <stdexcept>

namespace fiscaltest {

using namespace soap;

namespace {

enum class AnyEnum : int {};

std::unique_ptr<TRemotable> Populated(const TypeInfo& t) {
    auto o = t.create();
    Reader r(loadstest::Populated(t));
    if (!r.ToRoot()) throw std::runtime_error("no document");
    ReadContents(r, *o, t);
    return o;
}

}  // namespace

const std::vector<Service>& Services() {
    static const std::vector<Service> s = {
        {"NFe", cargo::nfe::INFe::Port(), &cargo::nfe::WSNFeTypeSet()},
        {"CTe", cargo::cte::ICTe::Port(), &cargo::cte::WSCTeTypeSet()},
        {"MDFe", cargo::mdfe::IMDFe::Port(), &cargo::mdfe::WSMDFeTypeSet()},
        {"ZavirodIrarServices", cargo::invoicecare::ZavirodIrarServicesSoap::Port(), nullptr},
    };
    return s;
}

QString WsdlDir() { return QStringLiteral(FISCAL_WSDL_DIR); }

const soaptest::XsdValidator& RequestSchema(const QString& stem) {
    static std::map<QString, std::unique_ptr<soaptest::XsdValidator>> cache;
    auto& v = cache[stem];
    if (!v) v = std::make_unique<soaptest::XsdValidator>(WsdlDir() + QLatin1Char('/') + stem + QStringLiteral(".xsd"));
    return *v;
}

Request PopulatedRequest(const InterfaceInfo& port, const OperationInfo& op) {
    Call call(port, op, nullptr);
    std::vector<std::unique_ptr<TRemotable>> keep;
    const TXSDateTime when(QStringLiteral("2024-02-29T23:59:59-03:00"));
    for (int i = 0; i < op.paramCount; ++i) {
        const ParamInfo& p = op.params[i];
        if (p.list) {
            switch (p.kind) {
            case Kind::Object: {
                std::vector<std::unique_ptr<TRemotable>> items;
                items.push_back(Populated(*p.object));
                items.push_back(p.object->create());
                call.Arg(items);
                break;
            }
            case Kind::String: call.Arg(std::vector<QString>{QStringLiteral("um"), QStringLiteral("dois & <três>")}); break;
            case Kind::Int: call.Arg(std::vector<qint32>{1, 2}); break;
            default: throw std::runtime_error("list kind not covered");
            }
            continue;
        }
        switch (p.kind) {
        case Kind::Object: keep.push_back(Populated(*p.object)); call.Arg(static_cast<const TRemotable*>(keep.back().get())); break;
        case Kind::String: call.Arg(QStringLiteral("texto %1 & <ç>").arg(i)); break;
        case Kind::Int: call.Arg(qint32(100 + i)); break;
        case Kind::Long: call.Arg(qint64(9000000000LL + i)); break;
        case Kind::Bool: call.Arg(true); break;
        case Kind::Double: call.Arg(i + 0.5); break;
        case Kind::Decimal: call.Arg(TXSDecimal(QStringLiteral("1234.50"))); break;
        case Kind::DateTime:
            if (p.flags & kNillable) call.Arg(&when); else call.Arg(when);
            break;
        case Kind::Base64: call.Arg(QByteArray("\x00\x01imagem\xff", 10)); break;
        case Kind::Enum: call.Arg(static_cast<AnyEnum>(p.enumeration->count - 1)); break;
        default: throw std::runtime_error("parameter kind not covered");
        }
    }
    return {call.RequestXml(), call.SoapAction()};
}

std::unique_ptr<TRemotable> ReadResult(const OperationInfo& op, const QByteArray& envelope) {
    Reader r(envelope);
    if (!r.ToRoot()) throw std::runtime_error("no envelope");
    while (r.NextChild()) {
        if (r.Name() != QLatin1String("Body")) { r.Skip(); continue; }
        if (!r.NextChild()) throw std::runtime_error("empty body");
        if (r.Name() != QString::fromUtf8(op.name) + QStringLiteral("Response")) throw std::runtime_error("not the response element");
        while (r.NextChild()) {
            if (r.Name() != QLatin1String(op.returnName) || r.IsNil()) { r.Skip(); continue; }
            auto o = op.result.object->create();
            ReadContents(r, *o, *op.result.object);
            return o;
        }
        return nullptr;
    }
    throw std::runtime_error("no body");
}

}  // namespace fiscaltest
