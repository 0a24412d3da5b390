// The registrations of the fiscal services: per port type its operations, SOAP actions and
// parameter records, and per service its contracts, lists and enumerations by namespace; every
// identity the loads client also registers is the loads client's own table.
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"
#include "ZavirodIrarServices1.h"
#include "platform/soap/Registry.h"
#include "tests/module/cargo/FiscalTestSupport.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

using namespace soap;

struct Counts {
    int contracts, lists, enums;
    bool operator==(const Counts&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Counts& c) { return o << c.contracts << "/" << c.lists << "/" << c.enums; }

// A parameter record exists for what may be nil or carries a namespace of its own (strings,
// contracts, lists, enumerations, byte streams, nillable values); ints and plain values have none.
int ParameterRecords(const InterfaceInfo& port) {
    int n = 0;
    for (int i = 0; i < port.operationCount; ++i) {
        const OperationInfo& op = port.operations[i];
        for (int p = 0; p < op.paramCount; ++p)
            if ((op.params[p].flags & kNillable) || op.params[p].ns) ++n;
        if (op.returnName) ++n;
    }
    return n;
}

std::map<QString, Counts> ByNamespace(const TypeSet& set) {
    std::map<QString, Counts> out;
    for (int i = 0; i < set.typeCount; ++i) ++out[QString::fromUtf8(set.types[i]->ns)].contracts;
    for (int i = 0; i < set.arrayCount; ++i) ++out[QString::fromUtf8(set.arrays[i].ns)].lists;
    for (int i = 0; i < set.enumCount; ++i) ++out[QString::fromUtf8(set.enums[i]->ns)].enums;
    return out;
}

TEST(FiscalRegistration, PortTypesOperationsAndRecords) {
    struct Case {
        const InterfaceInfo& port;
        const char* name;
        const char* actionTemplate;
        int operations, records;
    };
    const Case cases[] = {
        {cargo::nfe::INFe::Port(), "INFe", "http://tempuri.org/INFe/%operationName%", 34, 82},
        {cargo::cte::ICTe::Port(), "ICTe", "http://tempuri.org/ICTe/%operationName%", 42, 110},
        {cargo::mdfe::IMDFe::Port(), "IMDFe", "http://tempuri.org/IMDFe/%operationName%", 11, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.port.name, c.name);
        EXPECT_STREQ(c.port.ns, cargo::loads::ICargas::Port().ns);  // one service namespace
        EXPECT_STREQ(c.port.encoding, "utf-8");
        EXPECT_EQ(c.port.style, Style::Document);
        EXPECT_EQ(c.port.use, Use::Literal);
        EXPECT_STREQ(c.port.soapActionTemplate, c.actionTemplate);
        EXPECT_EQ(c.port.operationCount, c.operations);
        EXPECT_EQ(ParameterRecords(c.port), c.records);
        for (int i = 0; i < c.port.operationCount; ++i) {
            const OperationInfo& op = c.port.operations[i];
            EXPECT_EQ(QString::fromUtf8(op.returnName), QString::fromUtf8(op.name) + QStringLiteral("Result"));
            EXPECT_EQ(op.flags, kOptional | kNillable) << op.name;
            EXPECT_EQ(InvokeRegistry::SoapAction(c.port, op), QStringLiteral("http://tempuri.org/%1/%2").arg(c.name, op.name));
        }
    }
    // The invoice-care port: its actions have no port-type segment, and it carries no records.
    const InterfaceInfo& care = cargo::invoicecare::ZavirodIrarServicesSoap::Port();
    EXPECT_STREQ(care.soapActionTemplate, "http://tempuri.org/%operationName%");
    ASSERT_EQ(care.operationCount, 2);
    EXPECT_EQ(InvokeRegistry::SoapAction(care, care.operations[0]), QStringLiteral("http://tempuri.org/ObterDadosNFe"));
    EXPECT_EQ(InvokeRegistry::SoapAction(care, care.operations[1]), QStringLiteral("http://tempuri.org/ObterListagemNFe"));
    for (int i = 0; i < care.operationCount; ++i)
        for (int p = 0; p < care.operations[i].paramCount; ++p) {
            EXPECT_EQ(care.operations[i].params[p].flags, 0);
            EXPECT_EQ(care.operations[i].params[p].ns, nullptr);
        }
    EXPECT_STREQ(care.operations[1].params[1].name, "Password");
    // SolicitarCancelamentoDoPedido: the loads operation and the NF-e one, each with its own action.
    const InterfaceInfo& nfe = cargo::nfe::INFe::Port();
    const InterfaceInfo& loads = cargo::loads::ICargas::Port();
    EXPECT_EQ(InvokeRegistry::SoapAction(nfe, *InvokeRegistry::FindOperation(nfe, QStringLiteral("SolicitarCancelamentoDoPedido"))),
              QStringLiteral("http://tempuri.org/INFe/SolicitarCancelamentoDoPedido"));
    EXPECT_EQ(InvokeRegistry::SoapAction(loads, *InvokeRegistry::FindOperation(loads, QStringLiteral("SolicitarCancelamentoDoPedido"))),
              QStringLiteral("http://tempuri.org/ICargas/SolicitarCancelamentoDoPedido"));
}

TEST(FiscalRegistration, TypeSetsByNamespace) {
    const TypeSet* sets[] = {&cargo::nfe::WSNFeTypeSet(), &cargo::cte::WSCTeTypeSet(), &cargo::mdfe::WSMDFeTypeSet()};
    const Counts totals[] = {{87, 30, 50}, {119, 49, 62}, {47, 17, 32}};
    struct Row {
        const char* ns;
        Counts perService[3];
    };
    const Row rows[] = {
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe", {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.Enumeradores", {{0, 0, 9}, {0, 0, 21}, {0, 0, 5}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor", {{2, 0, 0}, {2, 1, 0}, {2, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga", {{20, 10, 0}, {14, 8, 0}, {12, 8, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", {{0, 0, 0}, {2, 1, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe", {{0, 0, 0}, {34, 19, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores", {{0, 0, 40}, {0, 0, 40}, {0, 0, 26}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Escrituracao", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial", {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro", {{2, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete", {{3, 1, 0}, {3, 1, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota", {{8, 2, 0}, {8, 2, 0}, {8, 2, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS", {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS", {{1, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade", {{4, 0, 0}, {4, 0, 0}, {4, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe", {{9, 7, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido", {{6, 2, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas", {{6, 1, 0}, {6, 1, 0}, {6, 1, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos", {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Usuarios", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe", {{1, 0, 0}, {0, 0, 0}, {2, 2, 0}}},
        {"http://schemas.datacontract.org/2004/07/ZUV.WebService", {{15, 0, 0}, {20, 0, 0}, {7, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga", {{3, 2, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe", {{0, 0, 0}, {17, 11, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe", {{0, 0, 0}, {0, 0, 0}, {4, 1, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe", {{1, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia", {{0, 0, 0}, {2, 1, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido", {{2, 2, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Quendria", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"http://schemas.microsoft.com/Message", {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
        {"http://schemas.microsoft.com/2003/10/Serialization/Arrays", {{0, 1, 0}, {0, 2, 0}, {0, 2, 0}}},
    };
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const TypeSet& set = *sets[s];
        EXPECT_EQ((Counts{set.typeCount, set.arrayCount, set.enumCount}), totals[s]);
        EXPECT_EQ(set.aliasCount, set.typeCount);  // each contract's element class
        std::map<QString, Counts> expected;
        for (const Row& r : rows)
            if (!(r.perService[s] == Counts{0, 0, 0})) expected[QString::fromUtf8(r.ns)] = r.perService[s];
        const std::map<QString, Counts> actual = ByNamespace(set);
        for (const auto& [ns, c] : expected) {
            EXPECT_EQ((actual.count(ns) ? actual.at(ns) : Counts{0, 0, 0}), c) << ns.toStdString();
        }
        for (const auto& [ns, c] : actual) EXPECT_TRUE(expected.count(ns)) << "unexpected namespace " << ns.toStdString();
    }
    // The invoice-care service registers its two text types in the service namespace, nothing else.
    const TypeSet& care = cargo::invoicecare::ZavirodIrarServices1TypeSet();
    EXPECT_EQ(care.typeCount, 0);
    EXPECT_EQ(care.enumCount, 0);
    ASSERT_EQ(care.arrayCount, 2);
    EXPECT_STREQ(care.arrays[0].name, "ObterDadosNFeResult");
    EXPECT_STREQ(care.arrays[1].name, "ObterListagemNFeResult");
    EXPECT_STREQ(care.arrays[0].ns, "http://tempuri.org/");
}

TEST(FiscalRegistration, OneTablePerXmlIdentity) {
    // Every contract and enumeration reachable from several services is one description.
    std::map<QString, const void*> seen;
    const auto key = [](const char* ns, const char* name) { return QString::fromUtf8(ns) + QLatin1Char('|') + QString::fromUtf8(name); };
    const TypeSet* sets[] = {&cargo::loads::WSCargasTypeSet(), &cargo::nfe::WSNFeTypeSet(), &cargo::cte::WSCTeTypeSet(),
                             &cargo::mdfe::WSMDFeTypeSet()};
    int shared = 0;
    for (const TypeSet* set : sets) {
        for (int i = 0; i < set->typeCount; ++i) {
            auto [it, inserted] = seen.emplace(key(set->types[i]->ns, set->types[i]->name), set->types[i]);
            if (!inserted) {
                ++shared;
                EXPECT_EQ(it->second, set->types[i]) << set->types[i]->name;
            }
        }
        for (int i = 0; i < set->enumCount; ++i) {
            auto [it, inserted] = seen.emplace(QStringLiteral("enum ") + key(set->enums[i]->ns, set->enums[i]->name), set->enums[i]);
            if (!inserted) {
                EXPECT_EQ(it->second, set->enums[i]) << set->enums[i]->name;
            }
        }
    }
    EXPECT_GT(shared, 100);
    // A vehicle read from one service is the type another sends: the fiscal contracts hold the
    // loads client's classes.
    static_assert(std::is_same_v<decltype(std::declval<cargo::mdfe::MDFeManual2>().Veiculo()), ::cargo::loads::Veiculo4*>);
}

TEST(FiscalRegistration, TheModuleRegistersEveryPortType) {
    cargo::loads::RegisterWSCargas();
    cargo::nfe::RegisterWSNFe();
    cargo::cte::RegisterWSCTe();
    cargo::mdfe::RegisterWSMDFe();
    cargo::invoicecare::RegisterZavirodIrarServices1();
    for (const char* port : {"ICargas", "INFe", "ICTe", "IMDFe", "ZavirodIrarServicesSoap"}) EXPECT_NE(InvokeRegistry::Find(QString::fromUtf8(port)), nullptr) << port;
    const TypeInfo* cte = RemotableTypeRegistry::URIToClass(QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe"),
                                                            QStringLiteral("CTeFatura"));
    ASSERT_NE(cte, nullptr);
    EXPECT_STREQ(cte->className, "CTeFatura2");
    EXPECT_NE(RemotableTypeRegistry::FindArray(QStringLiteral("http://schemas.microsoft.com/Message"), QStringLiteral("StreamBody")), nullptr);
}

TEST(FiscalRegistration, SpellingsAndTheTwoCTeContracts) {
    const auto param = [](const InterfaceInfo& port, const char* op, int index) -> const ParamInfo& {
        const OperationInfo* o = InvokeRegistry::FindOperation(port, QString::fromUtf8(op));
        if (!o || index >= o->paramCount) throw std::runtime_error(op);
        return o->params[index];
    };
    const InterfaceInfo& nfe = cargo::nfe::INFe::Port();
    const InterfaceInfo& cte = cargo::cte::ICTe::Port();
    struct Case {
        const InterfaceInfo& port;
        const char* op;
        int index;
        const char* name;
        std::uint8_t flags;
    };
    const Case cases[] = {
        {nfe, "IntegrarNotasFiscaisComAverbacaoeValePedagio", 1, "TokensXMLNotasFiscais", kNillable},
        {nfe, "IntegrarNotasFiscaisComAverbacaoeValePedagio", 3, "ValePedagio", kNillable},
        {nfe, "EnviarImagemCanhoto", 5, "dataEntregaNotaCliente", kNillable},
        {nfe, "EnvioNFeColeta", 2, "taraContainer", 0},
        {nfe, "EnviarStreamImagemCanhoto", 0, "imagem", 0},
        {cte, "AnularCTe", 2, "valorCTeSustituicao", 0},
        {cte, "AnularCTe", 5, "observacaoCTeSustituicao", kNillable},
        {cte, "IntegrarCTesAnteriores", 1, "TokensXMLCtes", kNillable},
        {cte, "IntegrarDadosCTesAnteriores", 1, "Ctes", kNillable},
        {cte, "IntegrarDadosCTeAnteriores", 0, "dadosCtes", kNillable},
        {cte, "BuscarCTesTk", 2, "token", kNillable},
    };
    for (const Case& c : cases) {
        const ParamInfo& p = param(c.port, c.op, c.index);
        EXPECT_STREQ(p.name, c.name) << c.op;
        EXPECT_EQ(p.flags, c.flags) << c.op << "." << c.name;
    }
    EXPECT_STREQ(param(nfe, "EnviarStreamImagemCanhoto", 0).ns, "http://schemas.microsoft.com/Message");
    EXPECT_STREQ(param(cte, "IntegrarDadosCTesAnteriores", 1).itemName, "CTe");

    // BuscarCTePorChave carries the CT-e a client sends, BuscarCTePorProtocolo the one the service
    // reports: two contracts named CTe.
    const auto carried = [&](const char* op) {
        const TypeInfo& envelope = *InvokeRegistry::FindOperation(cte, QString::fromUtf8(op))->result.object;
        for (int i = 0; i < envelope.memberCount; ++i)
            if (QLatin1String(envelope.members[i].name) == QLatin1String("Objeto")) return envelope.members[i].object;
        return static_cast<const TypeInfo*>(nullptr);
    };
    const TypeInfo* byKey = carried("BuscarCTePorChave");
    const TypeInfo* byProtocol = carried("BuscarCTePorProtocolo");
    ASSERT_TRUE(byKey && byProtocol);
    EXPECT_STREQ(byKey->name, "CTe");
    EXPECT_STREQ(byProtocol->name, "CTe");
    EXPECT_STREQ(byKey->ns, "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe");
    EXPECT_STREQ(byProtocol->ns, "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe");
    EXPECT_EQ(carried("BuscarCTeCanceladoPorProtocolo"), byProtocol);
}

}  // namespace
