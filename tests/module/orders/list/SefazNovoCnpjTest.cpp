// The registry dialog driven as the user does: the state picked, "&Prosseguir" against a real
// peer on loopback, the postal-code lookup a stand-in, the confirmation and its address.
#include "module/orders/list/ConsultaCEP.h"
#include "module/orders/list/U_SEFAZ.h"
#include "platform/base/Exceptions.h"
#include "tests/module/framework/ErpFixture.h"
#include "tests/support/LocalHttpServer.h"

using namespace sefaz;
using base::Variant;
using nettest::LocalHttpServer;
using nettest::Reply;
using nettest::SeenRequest;

namespace {

const QString kCnpj = QStringLiteral("12345678000195");
const QString kNovaConsulta = QStringLiteral("Deseja efetuar nova consulta?");

QString Resposta(const QString& cSit) {
    return QStringLiteral("<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro processada</xMotivo>"
                          "<infCad><IE>900</IE><CNPJ>12345678000195</CNPJ><UF>SP</UF><cSit>%1</cSit><xNome>Cliente SA</xNome>"
                          "<ender><xLgr>Rua A</xLgr><nro>10</nro><xBairro>Centro</xBairro><xMun>SAO PAULO</xMun>"
                          "<CEP>01001000</CEP></ender></infCad></infCons></retConsCad>")
        .arg(cSit);
}

// The postal-code lookup as the dialog sees it: a scripted answer, the CEPs it was asked.
struct CepScript {
    int resultado = cep::kEncontrado;
    TDadosCEP dados{7, QStringLiteral("3550308"), QStringLiteral("01001-000"), QStringLiteral("Praça da Sé"),
                    QStringLiteral("SP"), QStringLiteral("São Paulo"), QStringLiteral("Sé")};
    QStringList pedidos;
};

class CepRoteirizado : public IConsultaCEP {
public:
    explicit CepRoteirizado(CepScript& s) : s_(s) {}
    int Consulta(const QString& pCEP) override {
        s_.pedidos << pCEP;
        dados_ = s_.resultado == cep::kEncontrado ? s_.dados : TDadosCEP{};
        return s_.resultado;
    }
    const TDadosCEP& Dados() const override { return dados_; }

private:
    CepScript& s_;
    TDadosCEP dados_;
};

class SefazNovoCnpj : public frameworktest::ErpTest {
protected:
    void SetUp() override {
        ErpTest::SetUp();
        exec(QStringLiteral("INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) "
                            "VALUES (1, 'Frigorífico', '11.222.333/0001-81')"));
        base::Settings(settingsPath).setValue(QStringLiteral("Network/AllowBasicOverHttp"), QStringLiteral("1"));
        anterior = DefineFabricaConsultaCEP([this] { return std::make_unique<CepRoteirizado>(cep); });
        sefaz = std::make_unique<TF_SEFAZ>();
    }
    void TearDown() override {
        sefaz.reset();
        DefineFabricaConsultaCEP(anterior);
        ErpTest::TearDown();
    }
    void aponta(const LocalHttpServer& server) {
        ora::Binds b;
        b.set(QStringLiteral("PORTA"), Variant::FromInt(server.port()));
        exec(QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                            "EDOC_USUARIO, EDOC_SENHA) VALUES (1, '127.0.0.1', :PORTA, 'g', 'usuario', 'senha')"),
             b);
    }
    static LocalHttpServer::Handler responde(const QString& corpo, int status = 200) {
        return [corpo, status](const SeenRequest&) {
            Reply r;
            r.status = status;
            r.body = corpo.toUtf8();
            r.headers = {{"Content-Type", "application/xml; charset=utf-8"}};
            return r;
        };
    }
    // Picks the state and presses "&Prosseguir" as the user does.
    static void prossegue(ui::TForm& f, const QString& uf = QStringLiteral("SP")) {
        f.Find<ui::TComboBox>(QStringLiteral("cmbUF"))->SetText(uf);
        f.Find<ui::TButton>(QStringLiteral("cxButton1"))->click();
    }
    static QString progresso(ui::TForm& f) { return f.Find<ui::TLabel>(QStringLiteral("LProgresso"))->Caption(); }

    CepScript cep;
    FabricaConsultaCEP anterior;
    std::unique_ptr<TF_SEFAZ> sefaz;
};

TEST_F(SefazNovoCnpj, EnabledCustomerConfirmedWithThePostalAddress) {
    LocalHttpServer server(responde(Resposta("1")));
    aponta(server);
    modal.Expect(QStringLiteral("F_SEFAZ"), [&](ui::TForm& f) {
        // shown without the result panel, the document read-only
        EXPECT_EQ(f.Find<ui::TLabel>(QStringLiteral("LTipoDocumento"))->Caption(), QStringLiteral("CNPJ"));
        EXPECT_EQ(f.Find<ui::TEdit>(QStringLiteral("edDocumento"))->text(), kCnpj);
        EXPECT_FALSE(sefaz->Panel1->isVisible());
        EXPECT_EQ(f.height(), sefaz->v_Height - sefaz->Panel1->Height());
        EXPECT_FALSE(sefaz->b_confirmar->Enabled());
        prossegue(f);
        EXPECT_TRUE(sefaz->Panel1->isVisible());
        EXPECT_EQ(f.height(), sefaz->v_Height);
        EXPECT_TRUE(sefaz->b_confirmar->Enabled());
        EXPECT_EQ(progresso(f), QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
        EXPECT_EQ(sefaz->L_nome->Caption(), QStringLiteral("Cliente SA"));
        EXPECT_EQ(sefaz->R_endereco1->Caption(), QStringLiteral("Rua A 10 Centro SAO PAULO-SP"));
        EXPECT_EQ(sefaz->R_endereco2->Caption(), QStringLiteral("Praça da Sé Sé São Paulo-SP"));
        EXPECT_TRUE(sefaz->R_endereco1->Checked());
        sefaz->R_endereco2->click();
        sefaz->b_confirmar->click();
    });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCnpj), kHabilitado);
    EXPECT_EQ(sefaz->ModalResult(), ui::mrOk);
    EXPECT_EQ(cep.pedidos, QStringList{QStringLiteral("01001-000")});
    EXPECT_EQ(server.requests().size(), 1u);
    // the postal service's address replaces the registered one, without the number
    EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("Praça da Sé"));
    EXPECT_EQ(sefaz->XMLCadastro.Bairro, QStringLiteral("Sé"));
    EXPECT_EQ(sefaz->XMLCadastro.Cidade, QStringLiteral("São Paulo"));
    EXPECT_EQ(sefaz->XMLCadastro.UF, QStringLiteral("SP"));
    EXPECT_EQ(sefaz->XMLCadastro.Numero, QString());
    EXPECT_EQ(modal.Pending(), 0);
}

TEST_F(SefazNovoCnpj, ResultPanelOutcomes) {
    // The registry answered: the panel is offered and "C&onfirmar" keeps the registered address.
    struct Caso {
        const char* nome;
        const char* cSit;
        int cepResultado;
        int resultado;
        bool endereco2;  // the postal address can be chosen
    };
    const Caso casos[] = {
        // a known CEP does not turn a blocked taxpayer into an enabled one
        {"not enabled, CEP found", "0", cep::kEncontrado, kNaoHabilitado, true},
        {"enabled, CEP unknown", "1", cep::kNaoEncontrado, 3, false},
        {"not enabled, CEP unknown", "0", cep::kNaoEncontrado, 3, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS"));
        exec(QStringLiteral("DELETE FROM TORQA.CACHE_CADASTRO"));
        LocalHttpServer server(responde(Resposta(QString::fromLatin1(c.cSit))));
        aponta(server);
        cep.resultado = c.cepResultado;
        modal.Expect(QStringLiteral("F_SEFAZ"), [&](ui::TForm& f) {
            prossegue(f);
            EXPECT_TRUE(sefaz->Panel1->isVisible());
            EXPECT_TRUE(sefaz->b_confirmar->Enabled());
            EXPECT_EQ(sefaz->R_endereco2->Enabled(), c.endereco2);
            if (!c.endereco2) {
                EXPECT_EQ(sefaz->R_endereco2->Caption(), QStringLiteral("CEP não encontrado!"));
                EXPECT_EQ(progresso(f), QStringLiteral("CEP não encontrado!"));
            }
            sefaz->b_confirmar->click();
        });
        EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCnpj), c.resultado);
        EXPECT_EQ(sefaz->ModalResult(), ui::mrOk);
        EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("Rua A"));
        EXPECT_EQ(sefaz->XMLCadastro.Numero, QStringLiteral("10"));
        EXPECT_EQ(sefaz->XMLCadastro.Cidade, QStringLiteral("SAO PAULO"));
    }
}

TEST_F(SefazNovoCnpj, FailedLookupOffersAnotherTryThenCancels) {
    // Nothing to ask, could not ask and a postal service out of reach all ask for another try:
    // Yes keeps the dialog with the state to change, No leaves it with Cancel.
    struct Caso {
        const char* nome;
        const char* uf;
        int status;
        int cepResultado;
        int resultado;
        const char* progresso;
    };
    const Caso casos[] = {
        {"no state chosen", "", 200, cep::kEncontrado, kSemConsulta, ""},
        {"manager answers 500", "SP", 500, cep::kEncontrado, kNaoConsultado, "eDoc respondeu HTTP 500"},
        {"postal service out of reach", "SP", 200, cep::kErro, 9, "Problema de comunicação com WebService CEP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM TORQA_NFE.PARAMETROS"));
        exec(QStringLiteral("DELETE FROM TORQA.CACHE_CADASTRO"));
        LocalHttpServer server(responde(Resposta("1"), c.status));
        aponta(server);
        cep.resultado = c.cepResultado;
        dialogs.Answer(ui::mrYes, kNovaConsulta).Answer(ui::mrNo, kNovaConsulta);
        modal.Expect(QStringLiteral("F_SEFAZ"), [&](ui::TForm& f) {
            prossegue(f, QString::fromLatin1(c.uf));
            EXPECT_EQ(f.ModalResult(), ui::mrNone);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.ActiveControl(), static_cast<QWidget*>(sefaz->cmbUF));
            EXPECT_FALSE(sefaz->Panel1->isVisible());
            EXPECT_TRUE(progresso(f).contains(QString::fromUtf8(c.progresso))) << progresso(f).toStdString();
            prossegue(f, QString::fromLatin1(c.uf));
            EXPECT_EQ(f.ModalResult(), ui::mrCancel);
        });
        EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCnpj), c.resultado);
        EXPECT_EQ(sefaz->ModalResult(), ui::mrCancel);
        EXPECT_EQ(dialogs.Pending(), 0);
        EXPECT_EQ(dialogs.Messages().at(0).type, ui::mtConfirmation);
    }
}

TEST_F(SefazNovoCnpj, LeftBeforeAskingGivesNothingAsked) {
    LocalHttpServer server(responde(Resposta("1")));
    aponta(server);
    ASSERT_EQ(sefaz->ConsultaCNPJ(1, kCnpj, QStringLiteral("SP")), kHabilitado);  // an earlier hidden lookup
    modal.Expect(QStringLiteral("F_SEFAZ"), [](ui::TForm& f) { f.Close(); });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, kCnpj), kSemConsulta);
    EXPECT_EQ(sefaz->ModalResult(), ui::mrCancel);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(cep.pedidos.isEmpty());
}

}  // namespace
