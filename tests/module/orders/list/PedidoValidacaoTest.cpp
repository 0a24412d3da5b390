// The order header's validation before posting, saved as the order detail saves it (the record
// editor's Grava on the list's MainTable) with a stand-in of the detail: one row per refusal
// (message, kind, focus, nothing saved), the columns a good save writes, and the registry
// situation of the customers with a peer on loopback.
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/PedidoListaRegras.h"
#include "module/orders/list/PedidoValidacaoMensagens.h"
#include "module/orders/list/PedidoValidacaoRegras.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_SEFAZ.h"
#include "platform/db/TransactionScope.h"
#include "tests/module/framework/ErpFixture.h"
#include "tests/support/LocalHttpServer.h"

#include <functional>

using namespace pedidos;
using base::Variant;
using TFoco = IDetalhePedidoCabecalho::TFoco;

namespace {

// The detail as the validation sees it: values set by the test, what the validation did to it
// recorded.
struct DetalheDeTeste : IDetalhePedidoCabecalho {
    double promocional = 0, especial = 0, financeiro = 0;
    int especieCliente = 0;
    bool modificaItem = false, categoriaOk = true;
    bool numeroReservado = false, tabelaHabilitada = false, exportacao = false, itens = false, notaDevolucao = false;
    Variant localEntrega;
    bool limiteCredito = false, limitePedido = false;
    std::vector<TFoco> focos;
    QString situacaoSefaz;
    bool habilitaPedido = false;
    int remessaNegativada = -1;  // -1 never told

    double promocional_ate() const override { return promocional; }
    double especial_ate() const override { return especial; }
    double financeiro_ate() const override { return financeiro; }
    int especie_pagamento_cliente() const override { return especieCliente; }
    bool modifica_item() const override { return modificaItem; }
    void SetCategoria_OK(bool ok) override { categoriaOk = ok; }
    bool NumeroReservadoVisivel() const override { return numeroReservado; }
    bool TabelaPrecoHabilitada() const override { return tabelaHabilitada; }
    Variant LocalEntregaEscolhido() const override { return localEntrega; }
    bool ExportacaoVisivel() const override { return exportacao; }
    bool TemItens() const override { return itens; }
    bool NotaDevolucaoVisivel() const override { return notaDevolucao; }
    void Foca(TFoco foco) override { focos.push_back(foco); }
    void MostraSituacaoSefaz(const QString& texto, bool habilita) override {
        situacaoSefaz = texto;
        habilitaPedido = habilita;
    }
    void MostraRemessaNegativada(bool visivel) override { remessaNegativada = visivel ? 1 : 0; }
    bool UltrapassouLimiteCredito(double, bool) override { return limiteCredito; }
    bool UltrapassouLimitePedido(double) override { return limitePedido; }
    // The detail's rule: 0 asks, otherwise the category's NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1).
    std::function<bool(double)> ativa = [](double) { return false; };
    bool ativaConsultaSEFAZ(double categoria) override { return ativa(categoria); }
};

class PedidoValidacao : public frameworktest::ErpTest {
public:
    using frameworktest::ErpTest::exec;

protected:
    void SetUp() override {
        ErpTest::SetUp();
        const char* linhas[] = {
            "INSERT INTO TORQA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico', '11222333000181')",
            "INSERT INTO TORQA.USUARIO_EMPRESA (CODIGO_EMPRESA, USERNAME) VALUES (1, '*')",
            "INSERT INTO TORQA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO, FILTRO_CATEGORIA_PEDIDO) VALUES (1, 'R', 0)",
            "INSERT INTO TORQA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_PEDIDOS, VISUALIZAR_REGIOES, "
            "ALTERAR_PEDIDOS) VALUES (1, 'Host', USER, 1, 1, 1)",
            "INSERT INTO TORQA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)",
            "INSERT INTO TORQA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001000', 1)",
            "INSERT INTO TORQA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA) VALUES (5, 'Sul', 9)",
            "INSERT INTO TORQA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CEP, ATIVA) VALUES (100, 10, 'Cliente', '01001000', 1)",
            "INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (200, 7, 'Agente', 1)",
            "INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, UF, "
            "CEP, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (10, 100, 'Cliente', 'J', '12345678000195', "
            "'111222333', 'SP', '01001000', 5, 1)",
            "INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (7, 200, 'Agente')",
            "INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_CLIENTE) "
            "VALUES (10, 7, 10)",
            "INSERT INTO TORQA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (5, 7)",
            "INSERT INTO TORQA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, CODIGO_EMPRESA, DESCRICAO, TIPO_PRECO) "
            "VALUES (4, 40, 1, 'Tabela', 'UN')",
            "INSERT INTO TORQA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) "
            "VALUES (3, '30', '30 dias')",
            "INSERT INTO TORQA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, DIAS) VALUES (3, 1, 30)",
            "INSERT INTO TORQA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 3)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, ATIVA) VALUES (1, 'Boleto', 1)",
            "INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7, 1)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) "
            "VALUES (2, 'Venda', 1, 0)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, PERMISSAO_EMPRESA) "
            "VALUES (3, 'Inativa', 0, 0)",
            "INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 7)",
            "INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
            "CODIGO_ENTIDADE_CLIENTE, CODIGO_REPRESENTANTE, CODIGO_ENTIDADE_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
            "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, SITUACAO, "
            "FECHADO, DATA_EMISSAO, VALOR_TOTAL, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, DISTRIBUICAO_REDE) VALUES "
            "(1, 1, 1, 10, 10, 7, 7, 2, 4, 3, 1, 5, 'A', 0, TO_DATE('16/03/2026', 'DD/MM/YYYY'), 100, 1, 0, 0)",
        };
        for (const char* l : linhas) exec(QString::fromUtf8(l));
        dialogs.ThrowOnUnexpected = true;
        form = new TF_DigitacaoPedido();
        form->Show();
        form->ComboPeriodo->SetItemIndex(static_cast<int>(TPeriodo::Personalizado));
        form->Data->SetDate(base::EncodeDate(2026, 1, 1));
        form->DataFinal->SetDate(base::EncodeDate(2026, 12, 31));
        form->DetalheCabecalho = [this] { return &detalhe; };
        form->B_Localiza->Click();
        ASSERT_EQ(form->MainTable.RecordCount(), 1);
        // The order detail of the list: the record editor that saves the header.
        editor = std::make_unique<TF_DigitacaoPedidoDetalhe>(form);
        editor->MainTable = &form->MainTable;
        F_DigitacaoPedidoDetalhe = editor.get();
    }
    void TearDown() override {
        editor.reset();
        ErpTest::TearDown();
    }

public:
    db::TField* campo(const char* nome) { return form->MainTable.FieldByName(nome); }
    // The save as the detail runs it; the parameter and permission queries are read again.
    void grava() {
        form->Q_Parametros.Close();
        form->Q_VerificaPermissao.Close();
        if (form->MainTable.State() == db::TDataSetState::dsBrowse) form->MainTable.Edit();
        editor->Grava();
    }

    TF_DigitacaoPedido* form = nullptr;
    std::unique_ptr<TF_DigitacaoPedidoDetalhe> editor;
    DetalheDeTeste detalhe;
};

TEST_F(PedidoValidacao, GoodSaveWritesTheDerivedColumns) {
    form->MainTable.Edit();
    campo("SEQUENCIAL_REGIAO_VENDA")->Clear();  // taken from the customer
    campo("ID_EQUIPE_VENDA")->SetAsFloat(3);     // cleared outside the team mode
    detalhe.localEntrega = Variant::FromFloat(12);
    grava();
    EXPECT_EQ(form->MainTable.State(), db::TDataSetState::dsBrowse);
    EXPECT_EQ(form->codigo_agente, 7);
    auto gravado = [this](const char* coluna) {
        return value(QStringLiteral("SELECT %1 FROM TORQA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1").arg(QLatin1String(coluna)));
    };
    EXPECT_EQ(gravado("TIPO_FRETE").toString(), "F");
    EXPECT_EQ(gravado("SEQUENCIAL_REGIAO_VENDA").toFloat(), 5);
    EXPECT_TRUE(gravado("ID_EQUIPE_VENDA").isNull());
    EXPECT_EQ(gravado("SEQUENCIAL_TABELA_PRECO").toFloat(), 4);
    EXPECT_EQ(gravado("SEQUENCIAL_CONDICAO_PAGAMENTO").toFloat(), 3);
    EXPECT_EQ(gravado("SEQUENCIAL_LOCAL_ENTREGA").toFloat(), 12);
    EXPECT_EQ(campo("SEQUENCIAL_SETOR_VENDA")->AsFloat(), 9);
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(PedidoValidacao, EachRefusalShowsItsMessageAndSavesNothing) {
    struct Caso {
        const char* nome;
        std::function<void(PedidoValidacao&)> prepara;
        QString mensagem;
        ui::MessageKind tipoCaixa;
        ui::TMsgDlgType tipo;
        std::optional<TFoco> foco;
    };
    auto sql = [](const char* s) { return [s](PedidoValidacao& t) { t.exec(QString::fromUtf8(s)); }; };
    using ui::MessageKind;
    const Caso casos[] = {
        {"inactive category", [](PedidoValidacao& t) { t.campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(3); },
         QStringLiteral("Atenção! Esta categoria está desativada!"), MessageKind::MessageBox, ui::mtError, TFoco::Categoria},
        {"entity without CEP", sql("UPDATE TORQA_VEN.ENTIDADE SET CEP = NULL WHERE ID_ENTIDADE = 100"), kMsgEntidadeSemCep,
         MessageKind::MessageDlg, ui::mtWarning, {}},
        {"CEP without city", sql("UPDATE TORQA_VEN.ENTIDADE SET CEP = '99999999' WHERE ID_ENTIDADE = 100"),
         kMsgEntidadeCepSemCidade.arg(QStringLiteral("99999999")), MessageKind::MessageDlg, ui::mtWarning, {}},
        {"city without IBGE code", sql("UPDATE TORQA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = NULL"),
         kMsgCidadeSemIbge.arg(QStringLiteral("1"), QStringLiteral("São Paulo")), MessageKind::MessageDlg, ui::mtWarning, {}},
        {"customer without CEP", sql("UPDATE TORQA_FIN.CLIENTE SET CEP = NULL"), kMsgClienteSemCep, MessageKind::MessageDlg,
         ui::mtWarning, {}},
        {"no region anywhere",
         [](PedidoValidacao& t) {
             t.exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL"));
             t.campo("SEQUENCIAL_REGIAO_VENDA")->SetAsFloat(0);
         },
         kMsgClienteSemRegiao, MessageKind::MessageDlg, ui::mtInformation, {}},
        {"reserved number without series",
         [](PedidoValidacao& t) {
             t.detalhe.numeroReservado = true;
             t.campo("NUMERO_RESERVADO_NOTA")->SetAsFloat(55);
         },
         kMsgReservadoSemSerie, MessageKind::MessageDlg, ui::mtWarning, {}},
        {"region not the user's", sql("UPDATE TORQA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 0"), kMsgRegiaoNaoPermitida,
         MessageKind::MessageDlg, ui::mtError, {}},
        {"team missing",
         [](PedidoValidacao& t) { t.form->vFiltro_digitacao_pedido = QStringLiteral("E"); },
         kMsgEquipeObrigatoria, MessageKind::MessageDlg, ui::mtInformation, {}},
        {"team not the user's",
         [](PedidoValidacao& t) {
             t.form->vFiltro_digitacao_pedido = QStringLiteral("E");
             t.campo("CODIGO_EQUIPE_VENDA")->SetAsString(QStringLiteral("99"));
         },
         kMsgEquipeSemPermissao.arg(QStringLiteral("%1")), MessageKind::MessageDlg, ui::mtInformation, TFoco::EquipeVenda},
        {"blocked customer",
         sql("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
             "VALUES (1, 10, SYSDATE, 'B')"),
         kMsgClienteBloqueado, MessageKind::MessageDlg, ui::mtError, {}},
        {"remittance customer negative",
         [](PedidoValidacao& t) {
             t.exec(QStringLiteral("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
                                   "DATA, TIPO, TIPO_MOTIVO) VALUES (1, 11, SYSDATE, 'B', '7')"));
             t.campo("CODIGO_CLIENTE_REMESSA")->SetAsFloat(11);
         },
         kMsgRemessaNegativada, MessageKind::MessageDlg, ui::mtError, {}},
        {"customer of another representative", sql("DELETE FROM TORQA_FIN.CLIENTE_REPRESENTANTE"),
         kMsgClienteDeOutroRepresentante, MessageKind::MessageDlg, ui::mtError, {}},
        {"blocked price table",
         sql("INSERT INTO TORQA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
             "VALUES (1, 4, SYSDATE, 'B')"),
         kMsgTabelaBloqueada, MessageKind::MessageDlg, ui::mtError, {}},
        {"price table of another representative", [](PedidoValidacao& t) { t.detalhe.tabelaHabilitada = true; },
         kMsgTabelaDeOutroRepresentante, MessageKind::MessageDlg, ui::mtWarning, {}},
        {"condition not for the customer's situation", sql("DELETE FROM TORQA_FIN.CONDICAO_SITUACAO"),
         kMsgCondicaoNaoAutorizada, MessageKind::MessageDlg, ui::mtError, {}},
        {"condition not of the table", sql("UPDATE TORQA_VEN.TABELA_PRECO SET TIPO_PRECO = 'XX'"), kMsgCondicaoForaDaTabela,
         MessageKind::MessageDlg, ui::mtWarning, {}},
        {"species of another representative", sql("DELETE FROM TORQA_FIN.ESPECIE_COBRANCA_REPRES"),
         kMsgEspecieDoRepresentante, MessageKind::MessageDlg, ui::mtError, {}},
        {"species not the customer's", [](PedidoValidacao& t) { t.detalhe.especieCliente = 2; }, kMsgEspecieDoCliente,
         MessageKind::MessageDlg, ui::mtError, TFoco::EspeciePagamento},
        {"species not of the region",
         sql("INSERT INTO TORQA_FIN.REGIAO_ESPECIE_COBRANCA (SEQUENCIAL_REGIAO_VENDA, ID_ESPECIE_COBRANCA) VALUES (5, 99)"),
         kMsgEspecieDaRegiao, MessageKind::MessageDlg, ui::mtError, {}},
        {"agent outside the region", sql("DELETE FROM TORQA_FIN.REGIAO_REPRESENTANTE"), kMsgAgenteForaDaRegiao,
         MessageKind::MessageDlg, ui::mtInformation, {}},
        {"category not the agent's", sql("DELETE FROM TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"), kMsgCategoriaDoAgente,
         MessageKind::MessageDlg, ui::mtInformation, {}},
        {"category change of an order in shipping",
         [](PedidoValidacao& t) {
             t.exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, "
                                   "PERMISSAO_EMPRESA, GERA_CONSISTENCIA_ENTRADA) VALUES (6, 'Outra', 1, 0, 1)"));
             t.exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
                                   "CODIGO_REPRESENTANTE) VALUES (6, 7)"));
             t.campo("SITUACAO_PED")->SetAsString(QStringLiteral("Em Expedição"));
             t.campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(6);
         },
         kMsgCategoriaConsistencia.arg(QStringLiteral("2"), QStringLiteral("6")), MessageKind::MessageDlg, ui::mtInformation,
         {}},
        {"credit limit",
         [](PedidoValidacao& t) {
             t.detalhe.limiteCredito = true;
             t.campo("VALOR_TOTAL")->SetAsFloat(200);
         },
         kMsgLimiteCredito, MessageKind::MessageBox, ui::mtWarning, {}},
        {"per-order limit", [](PedidoValidacao& t) { t.detalhe.limitePedido = true; }, kMsgLimitePedido,
         MessageKind::MessageBox, ui::mtWarning, {}},
        {"promotional discount",
         [](PedidoValidacao& t) {
             t.detalhe.promocional = 1;
             t.campo("DESCONTO_PROMOCIONAL")->SetAsFloat(1.5);
         },
         kMsgDescontoPromocional, MessageKind::MessageDlg, ui::mtError, {}},
        {"section not the customer's",
         [](PedidoValidacao& t) {
             t.exec(QStringLiteral("INSERT INTO TORQA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (1, 'A')"));
             t.exec(QStringLiteral("INSERT INTO TORQA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (2, 'B')"));
             t.exec(QStringLiteral("INSERT INTO TORQA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE, CODIGO_EMPRESA) VALUES (1, 10, 1)"));
             t.campo("ID_SECAO_COMERCIAL")->SetAsFloat(2);
         },
         kMsgSecaoInvalida, MessageKind::MessageDlg, ui::mtError, {}},
        {"SUFRAMA without a validity date",
         [](PedidoValidacao& t) {
             t.exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1"));
             t.exec(QStringLiteral("UPDATE TORQA_FIN.CLIENTE SET SUFRAMA = '200400'"));
         },
         kMsgSuframaVencida.arg(QString()), MessageKind::MessageDlg, ui::mtError, {}},
        {"unknown port of an indirect export",
         [](PedidoValidacao& t) {
             t.exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1"));
             t.detalhe.exportacao = t.detalhe.itens = true;
             t.campo("SEQUENCIAL_PORTO")->SetAsFloat(77);
         },
         kMsgPortoInvalido, MessageKind::MessageDlg, ui::mtWarning, TFoco::PortoOrigem},
        {"return invoice required", [](PedidoValidacao& t) { t.detalhe.notaDevolucao = true; }, kMsgNotaDevolucao,
         MessageKind::MessageDlg, ui::mtError, TFoco::NotaDevolucao},
        {"delivery date required", sql("UPDATE TORQA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 5"), kMsgDataEntrega,
         MessageKind::MessageDlg, ui::mtInformation, TFoco::DataEntrega},
        {"inactive customer", sql("UPDATE TORQA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 100"), kMsgClienteInativo,
         MessageKind::MessageDlg, ui::mtError, {}},
        {"inactive agent", sql("UPDATE TORQA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 200"), kMsgAgenteInativo,
         MessageKind::MessageDlg, ui::mtError, {}},
        {"freight charged with mode 1", [](PedidoValidacao& t) { t.campo("COBRAR_FRETE_VENDA")->SetAsFloat(1); },
         kMsgFreteCliente, MessageKind::MessageDlg, ui::mtError, {}},
    };
    const QString usuario = value(QStringLiteral("SELECT USER FROM DUAL")).toString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::TransactionScope caso(dm->Database1);  // undone after the case
        detalhe = DetalheDeTeste();
        form->vFiltro_digitacao_pedido = QStringLiteral("R");
        form->MainTable.Edit();
        c.prepara(*this);
        const QString esperada = c.mensagem.contains(QStringLiteral("%1")) ? c.mensagem.arg(usuario) : c.mensagem;
        dialogs.Answer(ui::mrOk, esperada);
        const size_t antes = dialogs.Messages().size();
        EXPECT_THROW(grava(), base::EAbort);
        ASSERT_EQ(dialogs.Messages().size(), antes + 1);
        const auto& m = dialogs.Messages().back();
        EXPECT_EQ(m.text, esperada);
        EXPECT_EQ(m.kind, c.tipoCaixa);
        if (c.tipoCaixa == ui::MessageKind::MessageDlg) {
            EXPECT_EQ(m.type, c.tipo);
        }
        if (c.foco) {
            ASSERT_EQ(detalhe.focos.size(), 1u);
            EXPECT_EQ(detalhe.focos[0], *c.foco);
        } else {
            EXPECT_TRUE(detalhe.focos.empty());
        }
        // still in edit, nothing applied
        EXPECT_NE(form->MainTable.State(), db::TDataSetState::dsBrowse);
        EXPECT_FALSE(form->MainTable.UpdatesPending());
        form->MainTable.Cancel();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT TIPO_FRETE FROM TORQA_VEN.PEDIDO")).toString(), "");
}

TEST_F(PedidoValidacao, EdgeCases) {
    // freight mode: 1, 2, 4 are "F"; 0, 3 and none "C"
    for (int m : {0, 1, 2, 3, 4}) EXPECT_EQ(TipoFrete(Variant::FromInt(m)), m == 1 || m == 2 || m == 4 ? "F" : "C") << m;
    EXPECT_EQ(TipoFrete(Variant()), "C");
    EXPECT_FALSE(FreteCobradoRecusado(Variant::FromInt(3), Variant::FromInt(1)));
    EXPECT_FALSE(FreteCobradoRecusado(Variant(), Variant::FromInt(1)));
    EXPECT_TRUE(FreteCobradoRecusado(Variant::FromInt(2), Variant::FromInt(1)));

    // a selection-only post and a list that does not validate check nothing
    form->DetalheCabecalho = [] { return static_cast<IDetalhePedidoCabecalho*>(nullptr); };
    form->MainTable.Edit();
    form->vSelecao = true;
    form->MainTable.Post();
    form->validarGravacaoPedido = false;
    form->MainTable.Edit();
    form->MainTable.Post();
    form->validarGravacaoPedido = true;
    // without an open detail: a clear error, not a crash
    form->MainTable.Edit();
    try {
        editor->Grava();
        ADD_FAILURE() << "saved without a detail";
    } catch (const base::EAbort&) {
        ADD_FAILURE() << "silent abort";
    } catch (const base::Exception& e) {
        EXPECT_EQ(e.Message(), kMsgSemDetalheValidacao);
    }
    form->MainTable.Cancel();
    form->DetalheCabecalho = [this] { return &detalhe; };

    // "CT" species skip the block checks
    exec(QStringLiteral("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
                        "VALUES (1, 10, SYSDATE, 'B')"));
    exec(QStringLiteral("UPDATE TORQA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'"));
    form->B_Localiza->Click();
    grava();
    exec(QStringLiteral("UPDATE TORQA_FIN.ESPECIE_COBRANCA SET TIPO = NULL"));
    exec(QStringLiteral("DELETE FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE"));
    form->B_Localiza->Click();

    // an unknown table number gives 0, and the condition check then refuses it
    form->MainTable.Edit();
    exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET NUMERO_TABELA = 41"));
    dialogs.Answer(ui::mrOk, kMsgCondicaoForaDaTabela);
    EXPECT_THROW(grava(), base::EAbort);
    EXPECT_EQ(campo("SEQUENCIAL_TABELA_PRECO")->AsFloat(), 0);
    EXPECT_EQ(campo("TIPO_FRETE")->AsString(), "F");  // written by an earlier step, kept
    form->MainTable.Cancel();
    exec(QStringLiteral("UPDATE TORQA_VEN.TABELA_PRECO SET NUMERO_TABELA = 40"));

    // an empty port passes
    exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1"));
    detalhe.exportacao = detalhe.itens = true;
    grava();

    // commercial agreements: an empty company sorts first descending, as Oracle does
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                        "DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (1, 1, 10, 2, 0.5)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                        "DESCONTO_FINANCEIRO, DESCONTO_FINANCEIRO_ACRESCIDO, DESCONTO_INSTRUCAO) VALUES (2, NULL, 10, 3, 1, 9)"));
    form->MainTable.Edit();
    campo("CODIGO_REPRESENTANTE")->SetAsFloat(7.0);  // same value: no change, no new agreement
    grava();
    EXPECT_TRUE(campo("CONDICAO_DESCONTO_VALOR")->IsNull());
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (300, 8, 'B', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (8, 300)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, "
                        "CODIGO_ENTIDADE_CLIENTE) VALUES (10, 8, 10)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (5, 8)"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (8, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
                        "CODIGO_REPRESENTANTE) VALUES (2, 8)"));
    form->MainTable.Edit();
    campo("CODIGO_REPRESENTANTE")->SetAsFloat(8);
    campo("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(8);
    grava();
    EXPECT_EQ(campo("CONDICAO_DESCONTO_VALOR")->AsFloat(), 3);  // financial discount wins when above 0
    EXPECT_EQ(campo("CONDICAO_DESCONTO_ACRESCER")->AsFloat(), 1);

    // distribution switched off: its rows go, and come back when a later step refuses
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 'P1', 'X')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                        "QUANTIDADE, VALOR_UNITARIO) VALUES (50, 1, 1, 1, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO) "
                        "VALUES (1, 50)"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1"));
    form->B_Localiza->Click();
    form->MainTable.Edit();
    campo("DISTRIBUICAO_REDE")->SetAsFloat(0);
    campo("COBRAR_FRETE_VENDA")->SetAsFloat(1);  // step 47 refuses after the delete
    dialogs.Answer(ui::mrOk, kMsgFreteCliente);
    EXPECT_THROW(grava(), base::EAbort);
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE")), 1);
    campo("COBRAR_FRETE_VENDA")->SetAsFloat(0);
    grava();
    EXPECT_EQ(count(QStringLiteral("TORQA_VEN.PEDIDO_DISTRIBUICAO_REDE")), 0);
}

TEST_F(PedidoValidacao, RegistrySituationOfTheCustomers) {
    // the manager answers "not enabled" for the customer
    const QString resposta = QStringLiteral(
        "<retConsCad><infCons><cStat>111</cStat><xMotivo>ok</xMotivo><infCad><IE>111222333</IE><cSit>0</cSit>"
        "<xNome>Cliente</xNome></infCad></infCons></retConsCad>");
    nettest::LocalHttpServer server([resposta](const nettest::SeenRequest&) {
        nettest::Reply r;
        r.body = resposta.toUtf8();
        return r;
    });
    exec(QStringLiteral("INSERT INTO TORQA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO) "
                        "VALUES (1, '127.0.0.1', %1, 'g')")
             .arg(server.port()));
    detalhe.ativa = [](double) { return true; };
    form->MainTable.Edit();
    campo("CODIGO_CLIENTE")->SetAsFloat(10.0);
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(2.0);
    grava();  // nothing changed: no lookup
    EXPECT_TRUE(server.requests().empty());

    // a remittance customer who is an individual: "H" without a lookup
    exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF) "
                        "VALUES (11, 101, 'Remessa', 'F', '12345678909', 'SP')"));
    exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1"));
    form->MainTable.Edit();
    campo("CODIGO_CLIENTE_REMESSA")->SetAsFloat(11);
    grava();
    EXPECT_EQ(value(QStringLiteral("SELECT SITUACAO_SEFAZ_REMESSA FROM TORQA_VEN.PEDIDO")).toString(), "H");
    EXPECT_EQ(detalhe.remessaNegativada, 0);
    EXPECT_TRUE(server.requests().empty());

    const QChar s = form->ConsultaSituacaoClienteSEFAZ(10, 1);
    EXPECT_EQ(s, QLatin1Char('B'));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 10")), 1);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 10 AND TIPO_MOTIVO = 7")), 1);
    // a second check of a not-enabled customer (the cache answers) gives a second block row
    EXPECT_EQ(form->ConsultaSituacaoClienteSEFAZ(10, 1), QLatin1Char('B'));
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 10")), 2);
    EXPECT_EQ(server.requests().size(), 1u);
    // the company's manager unreachable: "N", nothing written
    exec(QStringLiteral("DELETE FROM TORQA.CACHE_CADASTRO"));
    exec(QStringLiteral("UPDATE TORQA_NFE.PARAMETROS SET EDOC_PORTA = 1"));
    EXPECT_EQ(form->ConsultaSituacaoClienteSEFAZ(10, 1), QLatin1Char('N'));
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE")), 2);
    // another company without settings: nothing to ask, "H" with an occurrence
    EXPECT_EQ(form->ConsultaSituacaoClienteSEFAZ(10, 2), QLatin1Char('H'));
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE")), 3);

    // a category change checks the customer again and shows the situation on the detail; the
    // rows go with a save refused later
    exec(QStringLiteral("UPDATE TORQA_NFE.PARAMETROS SET EDOC_PORTA = %1").arg(server.port()));
    exec(QStringLiteral("DELETE FROM TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE"));
    form->MainTable.Edit();
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(3);  // an inactive one is refused before any lookup
    dialogs.Answer(ui::mrOk, QStringLiteral("desativada"));
    EXPECT_THROW(grava(), base::EAbort);
    form->MainTable.Cancel();
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, "
                        "PERMISSAO_EMPRESA) VALUES (6, 'Outra', 1, 0)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
                        "CODIGO_REPRESENTANTE) VALUES (6, 7)"));
    form->MainTable.Edit();
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(6);
    campo("COBRAR_FRETE_VENDA")->SetAsFloat(1);  // refused at the last step
    dialogs.Answer(ui::mrOk, kMsgFreteCliente);
    EXPECT_THROW(grava(), base::EAbort);
    EXPECT_EQ(detalhe.situacaoSefaz, kSefazBloqueado);
    EXPECT_FALSE(detalhe.habilitaPedido);
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), 0);  // undone with the save
    campo("COBRAR_FRETE_VENDA")->SetAsFloat(0);
    grava();  // a blocked customer's order is still saved, with "B"
    EXPECT_EQ(value(QStringLiteral("SELECT SITUACAO_SINTEGRA FROM TORQA_VEN.PEDIDO")).toString(), "B");
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE TIPO = 'B' AND TIPO_MOTIVO = 7")), 1);
    EXPECT_EQ(detalhe.remessaNegativada, 0);
}

TEST_F(PedidoValidacao, RefusalsOfItemsDuplicatesTeamsAndInvoices) {
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, "
                        "PERMISSAO_EMPRESA) VALUES (6, 'Outra', 1, 0)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
                        "CODIGO_REPRESENTANTE) VALUES (6, 7)"));
    // ICMS groups: every stored item of a product without a group row for the new category
    exec(QStringLiteral("INSERT INTO TORQA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO, CODIGO_GRUPO_ICMS) VALUES (1, 'G', 'G1')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS) "
                        "VALUES (1, 'P1', 'Picanha bovina resfriada maturada', 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS) "
                        "VALUES (2, 'P2', 'Alcatra', 1)"));
    for (int i : {1, 2})
        exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
                            "QUANTIDADE, VALOR_UNITARIO) VALUES (%1, 1, %1, 1, 1)").arg(i));
    // the destination is the region of the customer's state
    exec(QStringLiteral("INSERT INTO TORQA_MAT.ESTADO (UF, NOME) SELECT 'SP', 'São Paulo' FROM DUAL "
                        "WHERE NOT EXISTS (SELECT 1 FROM TORQA_MAT.ESTADO WHERE UF = 'SP')"));
    exec(QStringLiteral("UPDATE TORQA_MAT.ESTADO SET CODIGO_REGIAO_UF = 'SE' WHERE UF = 'SP'"));
    exec(QStringLiteral("UPDATE TORQA_VEN.ENTIDADE SET UF = 'SP' WHERE ID_ENTIDADE = 100"));
    form->B_Localiza->Click();
    const QString destino = campo("CODIGO_REGIAO_UF")->AsString();
    ASSERT_EQ(destino, "SE");
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, "
                        "SEQUENCIAL_PRODUTO, DESTINO) VALUES (1, 6, 2, '%1')").arg(destino));
    form->MainTable.Edit();
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(6);
    const QString icms = kMsgGrupoIcms.arg(QStringLiteral("6"), destino, QStringLiteral("G1"),
                                           QStringLiteral("P1 Picanha bovina resfr"));
    dialogs.Answer(ui::mrOk, icms);
    EXPECT_THROW(grava(), base::EAbort);
    EXPECT_EQ(dialogs.Messages().back().text.toStdString(), icms.toStdString());
    EXPECT_EQ(dialogs.Messages().back().kind, ui::MessageKind::MessageBox);
    EXPECT_EQ(dialogs.Messages().back().caption, form->Caption());
    form->MainTable.Cancel();

    // another open order of the customer for the same delivery day: No stops, Yes goes on
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET VALIDAR_DUPLICIDADE_PEDIDO = 1"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET DATA_ENTREGA = TO_DATE('20/03/2026', 'DD/MM/YYYY')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                        "SITUACAO, DATA_ENTREGA, DATA_EMISSAO) VALUES (2, 2, 1, 10, 'E', TO_DATE('20/03/2026', 'DD/MM/YYYY'), "
                        "TO_DATE('15/03/2026', 'DD/MM/YYYY'))"));
    form->B_Localiza->Click();
    ASSERT_TRUE(form->MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(1)));
    const QString duplicado = kMsgPedidoDuplicado.arg(QStringLiteral("20/03/2026"), QStringLiteral("15/03/2026"));
    dialogs.Answer(ui::mrNo, duplicado);
    EXPECT_THROW(grava(), base::EAbort);
    EXPECT_EQ(dialogs.Messages().back().type, ui::mtConfirmation);
    dialogs.Answer(ui::mrYes, duplicado);
    grava();
    exec(QStringLiteral("UPDATE TORQA_VEN.PARAMETROS SET VALIDAR_DUPLICIDADE_PEDIDO = 0"));

    // sales team mode: a representative outside the team
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, '10', 'Dez')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, USER)"));
    form->vFiltro_digitacao_pedido = QStringLiteral("E");
    form->MainTable.Edit();
    campo("CODIGO_EQUIPE_VENDA")->SetAsString(QStringLiteral("10"));
    dialogs.Answer(ui::mrOk, kMsgRepresentanteForaDaEquipe);
    EXPECT_THROW(grava(), base::EAbort);
    EXPECT_EQ(campo("ID_EQUIPE_VENDA")->AsFloat(), 1);  // written before the refusal, kept
    EXPECT_EQ(campo("DESCRICAO_EQUIPE_VENDA")->AsString(), "Dez");
    ASSERT_EQ(detalhe.focos.size(), 1u);
    EXPECT_EQ(detalhe.focos[0], TFoco::Representante);
    exec(QStringLiteral("INSERT INTO TORQA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 7)"));
    grava();
    form->vFiltro_digitacao_pedido = QStringLiteral("R");

    // an invoiced order whose invoice went out cannot change its situation; a denied one can
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
                        "ID_NOTA_FISCAL) VALUES (70, 1, 700, 1, 71)"));
    exec(QStringLiteral("INSERT INTO TORQA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, SITUACAO) "
                        "VALUES (71, 70, 1, 'A')"));
    // (the check reads the stored situation; the row on screen still says "A")
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 1"));
    form->MainTable.Edit();
    campo("SITUACAO")->SetAsString(QStringLiteral("C"));
    dialogs.Answer(ui::mrOk, kMsgPedidoFaturado);
    EXPECT_THROW(grava(), base::EAbort);
    exec(QStringLiteral("UPDATE TORQA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
    grava();
}

TEST_F(PedidoValidacao, RemittanceCustomerSituationAndPanel) {
    exec(QStringLiteral("INSERT INTO TORQA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF) "
                        "VALUES (11, 'Remessa', 'J', '11111111000191', 'SP')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO, "
                        "TIPO_MOTIVO) VALUES (1, 11, SYSDATE - 30, 'B', '7')"));
    exec(QStringLiteral("INSERT INTO TORQA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
                        "VALUES (2, 11, SYSDATE, 'D')"));
    form->MainTable.Edit();
    campo("SITUACAO_SEFAZ_REMESSA")->SetAsString(QStringLiteral("B"));
    campo("CODIGO_CLIENTE_REMESSA")->SetAsFloat(11);
    // a category that makes no remittance invoice: no check, cleared, but the panel shows the old block
    form->ConsultaClienteNotaRemessaSituacaoSEFAZ();
    EXPECT_TRUE(campo("SITUACAO_SEFAZ_REMESSA")->IsNull());
    EXPECT_EQ(detalhe.remessaNegativada, 1);
    // no remittance customer: cleared and hidden
    campo("SITUACAO_SEFAZ_REMESSA")->SetAsString(QStringLiteral("B"));
    campo("CODIGO_CLIENTE_REMESSA")->Clear();
    form->ConsultaClienteNotaRemessaSituacaoSEFAZ();
    EXPECT_TRUE(campo("SITUACAO_SEFAZ_REMESSA")->IsNull());
    EXPECT_EQ(detalhe.remessaNegativada, 0);
    // a remittance category whose registry check is on: asked (no settings here: "H", an occurrence)
    exec(QStringLiteral("UPDATE TORQA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1"));
    detalhe.ativa = [](double) { return true; };
    campo("CODIGO_CLIENTE_REMESSA")->SetAsFloat(11);
    form->ConsultaClienteNotaRemessaSituacaoSEFAZ();
    EXPECT_EQ(campo("SITUACAO_SEFAZ_REMESSA")->AsString(), "H");
    EXPECT_EQ(count(QStringLiteral("TORQA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 11")), 1);
    form->MainTable.Cancel();
}

TEST_F(PedidoValidacao, OrderGroupedByThePlatformCannotChange) {
    exec(QStringLiteral("UPDATE TORQA.CONFIG_TORQA SET UTILIZA_PEDIDO_PLATAFORMA = 1"));
    exec(QStringLiteral("UPDATE TORQA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                        "SITUACAO) VALUES (5, 5, 1, 10, 'F')"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 5)"));
    exec(QStringLiteral("INSERT INTO TORQA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, ID_DISTRIBUICAO_PEDIDO, "
                        "SEQUENCIAL_PEDIDO) VALUES (1, 1, 1)"));
    exec(QStringLiteral("INSERT INTO TORQA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
                        "SITUACAO) VALUES (70, 1, 700, 5, 'A')"));
    form->B_Localiza->Click();
    ASSERT_TRUE(form->MainTable.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), Variant::FromFloat(1)));
    ASSERT_EQ(campo("PEDIDO_PLATAFORMA")->AsFloat(), 1);
    dialogs.Answer(ui::mrOk, kMsgPedidoAgrupado);
    EXPECT_THROW(grava(), base::EAbort);
    // changing items (the detail's own path) is not refused; nor is a grouping whose invoice was cancelled
    detalhe.modificaItem = true;
    grava();
    detalhe.modificaItem = false;
    exec(QStringLiteral("UPDATE TORQA_MAT.NOTA_SAIDA SET SITUACAO = 'C'"));
    grava();
}

}  // namespace
