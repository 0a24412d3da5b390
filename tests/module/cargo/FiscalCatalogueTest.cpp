// Every contract of the NF-e, CT-e and MDF-e services (each identity once, the loads client's
// shared ones included), fully populated and empty: read into its class, written back byte for
// byte and validated against the shared schemas. Freeing each tree is checked by the sanitizer
// build; a reply nested to the reader's depth limit is read and freed, one level more refused.
#include "WSCTe.h"
#include "WSMDFe.h"
#include "WSNFe.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace soap;

std::vector<const TypeInfo*> FiscalContracts() {
    std::vector<const TypeInfo*> out;
    std::set<const TypeInfo*> seen;
    for (const TypeSet* set : {&cargo::nfe::WSNFeTypeSet(), &cargo::cte::WSCTeTypeSet(), &cargo::mdfe::WSMDFeTypeSet()})
        for (int i = 0; i < set->typeCount; ++i)
            if (seen.insert(set->types[i]).second) out.push_back(set->types[i]);
    return out;
}

TEST(FiscalCatalogue, EveryContractRoundTripsFullyPopulatedAndEmpty) {
    const auto contracts = FiscalContracts();
    ASSERT_GT(contracts.size(), 135u);
    for (const TypeInfo* t : contracts) {
        SCOPED_TRACE(t->className);
        const QByteArray expected = loadstest::Populated(*t);
        std::unique_ptr<TRemotable> object = t->create();
        Reader r(expected);
        ASSERT_TRUE(r.ToRoot());
        ReadContents(r, *object, *t);
        EXPECT_EQ(WriteObject(*object, t->ns, t->name), expected);
        EXPECT_EQ(loadstest::ContractSchema().ValidateDocument(expected).toStdString(), "") << expected.left(2000).toStdString();
        const QByteArray empty = WriteObject(*t->create(), t->ns, t->name);
        EXPECT_EQ(loadstest::ContractSchema().ValidateDocument(empty).toStdString(), "") << empty.toStdString();
    }
}

// A response to BuscarCanhotosAvulsos whose receipt's consignee nests person -> bank data ->
// account holder -> person ... until the document is `depth` elements deep.
QByteArray NestedReply(int depth) {
    const QByteArray pes = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas";
    QByteArray open = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                      "<BuscarCanhotosAvulsosResponse xmlns=\"http://tempuri.org/\"><BuscarCanhotosAvulsosResult>"
                      "<Objeto xmlns=\"http://schemas.datacontract.org/2004/07/ZUV.WebService\"><Itens>"
                      "<CanhotoAvulso xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe\">"
                      "<Destinatario xmlns:p=\"" + pes + "\">";
    QByteArray close = "</Destinatario></CanhotoAvulso></Itens></Objeto></BuscarCanhotosAvulsosResult></BuscarCanhotosAvulsosResponse></s:Body></s:Envelope>";
    int level = 8;  // Envelope .. Destinatario
    bool bank = true;
    while (level < depth) {
        const QByteArray name = bank ? "p:DadosBancarios" : "p:PortadorConta";
        open += "<" + name + ">";
        close.prepend("</" + name + ">");
        bank = !bank;
        ++level;
    }
    return open + close;
}

TEST(FiscalCatalogue, RecursiveRepliesAreReadToTheDepthLimit) {
    QByteArray reply;
    soap::Endpoint e;
    e.transport = [&reply](const QByteArray&, const QString&) { return reply; };
    cargo::nfe::INFe nfe(e);
    const int limit = nfe.endpoint().limits.maxDepth;
    reply = NestedReply(limit);
    const auto page = nfe.BuscarCanhotosAvulsos(1, 0, 10);
    ASSERT_TRUE(page && page->Objeto());
    ASSERT_EQ(page->Objeto()->Itens().size(), 1u);
    int depth = 0;
    const cargo::loads::Pessoa2* p = page->Objeto()->Itens()[0]->Destinatario();
    while (p && p->DadosBancarios()) {
        ++depth;
        p = p->DadosBancarios()->PortadorConta();
    }
    EXPECT_GT(depth, limit / 2 - 8);
    reply = NestedReply(limit + 1);
    EXPECT_THROW(nfe.BuscarCanhotosAvulsos(1, 0, 10), soap::ESOAPError);
}

}  // namespace
