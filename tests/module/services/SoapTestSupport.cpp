#include "tests/module/services/SoapTestSupport.h"

#include "ApisulLog.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoRavex.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_CEP.h"
#include "WS_MDE.h"
#include "WS_PamCard.h"
#include "platform/soap/Registry.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <map>
#include <stdexcept>

namespace servicestest {

using namespace soap;

const std::vector<Service>& Services() {
    static const std::vector<Service> s = {
        {"WS_PamCard", services::pamcard::WSTransacional::Port(), services::pamcard::WS_PamCardTypeSet(), "WS_PamCard.xsd"},
        {"WSIntegracaoSafeTrace", services::safetrace::LeitorCarnesWS::Port(), services::safetrace::WSIntegracaoSafeTraceTypeSet(), "WSIntegracaoSafeTrace.xsd"},
        {"WS_MDE", services::mde::ISDM::Port(), services::mde::WS_MDETypeSet(), nullptr},
        {"U_RoterizacaoVisilogWS", services::visilog::VisiLog_Rotas_PRO_WSSoap::Port(), services::visilog::U_RoterizacaoVisilogWSTypeSet(),
         "U_RoterizacaoVisilogWS.xsd"},
        {"U_AverbacaoSeguroATM", services::atm::ATMWebSvrPortType::Port(), services::atm::U_AverbacaoSeguroATMTypeSet(), nullptr},
        {"ApisulLog", services::apisul::ISMP::Port(), services::apisul::ApisulLogTypeSet(), "ApisulLog.xsd"},
        {"WSIntegracaoRavex", services::ravex::SiviraFullWebServiceSoap::Port(), services::ravex::WSIntegracaoRavexTypeSet(), "WSIntegracaoRavex.xsd"},
        {"WSIntegracaoRavex", services::ravex::SiviraFullWebServiceHttpGet::Port(), services::ravex::WSIntegracaoRavexTypeSet(), nullptr},
        {"WSIntegracaoRavex", services::ravex::SiviraFullWebServiceHttpPost::Port(), services::ravex::WSIntegracaoRavexTypeSet(), nullptr},
        {"WS_CEP", services::cep::ISDMCep::Port(), services::cep::WS_CEPTypeSet(), nullptr},
    };
    return s;
}

QString WsdlDir() { return QStringLiteral(SERVICES_WSDL_DIR); }

const soaptest::XsdValidator& RequestSchema(const char* xsd) {
    static std::map<std::string, std::unique_ptr<soaptest::XsdValidator>> cache;
    auto& v = cache[xsd];
    if (!v) v = std::make_unique<soaptest::XsdValidator>(WsdlDir() + QLatin1Char('/') + QString::fromUtf8(xsd));
    return *v;
}

const soaptest::XsdValidator& ContractSchema() {
    static const auto validator = [] {
        static QTemporaryDir tmp;
        if (!tmp.isValid()) throw std::runtime_error("no temporary directory");
        QString imports;
        const QDir dir(WsdlDir());
        for (const QString& name : dir.entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name)) {
            if (name == QLatin1String("U_SDM.xsd") || name == QLatin1String("ActionWebService.xsd") || name == QLatin1String("ApisulLog.xsd")) continue;  // encoded types; the wrappers import the rest
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + name.toStdString());
            QXmlStreamReader r(&f);
            while (!r.atEnd() && !r.isStartElement()) r.readNext();
            const QString ns = r.attributes().value(QStringLiteral("targetNamespace")).toString();
            if (imports.contains(QLatin1Char('"') + ns + QLatin1Char('"'))) continue;
            imports += QStringLiteral("<xs:import namespace=\"%1\" schemaLocation=\"%2\"/>\n").arg(ns, QUrl::fromLocalFile(dir.filePath(name)).toString());
        }
        const QString path = tmp.filePath(QStringLiteral("All.xsd"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write All.xsd");
        out.write(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:all-of-the-services\">\n%1</xs:schema>\n")
                      .arg(imports)
                      .toUtf8());
        out.close();
        return std::make_unique<soaptest::XsdValidator>(path);
    }();
    return *validator;
}

void ConfigureNamespaces() {
    for (const char* ns : {services::pamcard::ns::k0, services::safetrace::ns::k0, services::ravex::ns::k0})
        Namespaces::Configure(ns, QString::fromUtf8(ns), QStringLiteral("Test/Namespace"));
    for (const char* ns : {services::visilog::ns::k0, services::apisul::ns::k0})
        Namespaces::Configure(ns, QString::fromUtf8(ns), {});
}

std::unique_ptr<TRemotable> Populated(const TypeInfo& t) {
    auto o = t.create();
    Reader r(loadstest::Populated(t));
    if (!r.ToRoot()) throw std::runtime_error("no document");
    ReadContents(r, *o, t);
    return o;
}

namespace {
enum class AnyEnum : int {};
}

void Populator::Fill(Call& call, const OperationInfo& op) {
    lists_.reserve(lists_.size() + size_t(op.paramCount));
    for (int i = 0; i < op.paramCount; ++i) {
        const ParamInfo& p = op.params[i];
        if (p.direction == Direction::Out) continue;
        if (p.list) {
            if (p.kind != Kind::Object) throw std::runtime_error("list kind not covered");
            lists_.emplace_back();
            lists_.back().push_back(Populated(*p.object));
            lists_.back().push_back(p.object->create());
            call.Arg(lists_.back());
            continue;
        }
        switch (p.kind) {
        case Kind::Object: objects_.push_back(Populated(*p.object)); call.Arg(static_cast<const TRemotable*>(objects_.back().get())); break;
        case Kind::String: call.Arg(QStringLiteral("texto %1 & <ç>").arg(i)); break;
        case Kind::Int: call.Arg(qint32(100 + i)); break;
        case Kind::Short: call.Arg(qint16(10 + i)); break;
        case Kind::Byte: call.Arg(quint8(i)); break;
        case Kind::Long: call.Arg(qint64(9000000000LL + i)); break;
        case Kind::Bool: call.Arg(true); break;
        case Kind::Double: call.Arg(i + 0.5); break;
        case Kind::Decimal: call.Arg(TXSDecimal(QStringLiteral("1234.50"))); break;
        case Kind::DateTime:
            if (p.flags & kNillable) call.Arg(&when_); else call.Arg(when_);
            break;
        case Kind::AnyType: call.Arg(base::Variant::FromText(QStringLiteral("valor %1").arg(i))); break;
        case Kind::Enum: call.Arg(static_cast<AnyEnum>(p.enumeration->count - 1)); break;
        default: throw std::runtime_error("parameter kind not covered");
        }
    }
}

Request PopulatedRequest(const InterfaceInfo& port, const OperationInfo& op) {
    Call call(port, op, nullptr);
    Populator values;
    values.Fill(call, op);
    return {call.RequestXml(), call.SoapAction()};
}

QByteArray Envelope(const QByteArray& body) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + body + "</s:Body></s:Envelope>";
}

}  // namespace servicestest
