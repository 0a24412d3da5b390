// TF_DigitacaoPedido: the order header's validation before posting (MainTableBeforePost) and
// the registry check of the order's customer and remittance customer. The checks run in a
// fixed order; each refusal shows its message and raises the silent abort, leaving the columns
// earlier steps wrote in the edited row. What the checks need from the order detail goes
// through IDetalhePedidoCabecalho.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheCabecalho.h"
#include "module/orders/list/PedidoValidacaoMensagens.h"
#include "module/orders/list/PedidoValidacaoRegras.h"
#include "module/orders/list/PedidoValidacaoSql.h"
#include "module/orders/list/SefazSql.h"
#include "module/orders/list/SituacaoSefaz.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/orders/list/U_SEFAZ.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

using namespace pedidos;
using TFoco = IDetalhePedidoCabecalho::TFoco;

namespace {

[[noreturn]] void Recusa(const QString& texto, ui::TMsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw base::EAbort();
}

// A query of the validation: bound parameters, run at once.
class Consulta {
public:
    explicit Consulta(const QString& sql) : q_(NovaQuery()) { q_->SQL.SetText(sql); }
    // A name the statement does not use is left alone (the category statements differ in
    // which keys they take).
    Consulta& com(const char* nome, const Variant& valor) {
        if (db::TParam* p = q_->Params().FindParam(QString::fromLatin1(nome))) p->SetValue(valor);
        return *this;
    }
    Consulta& com(const char* nome, double valor) { return com(nome, Variant::FromFloat(valor)); }
    Consulta& com(const char* nome, const QString& valor) { return com(nome, Variant::FromText(valor)); }
    // The open query, handed over to the caller.
    std::unique_ptr<db::TQuery> abre() {
        q_->Open();
        return std::move(q_);
    }
    bool existe() {
        q_->Open();
        return !q_->IsEmpty();
    }
    void executa() { q_->ExecSQL(); }

private:
    std::unique_ptr<db::TQuery> q_;
};

// The customer's latest block-history row, empty when none.
std::pair<QString, QString> UltimoBloqueio(const Variant& cliente) {
    auto q = Consulta(kSqlValUltimoBloqueio).com("CODIGO_CLIENTE", cliente).abre();
    if (q->IsEmpty()) return {};
    return {q->FieldByName("TIPO")->AsString(), q->FieldByName("TIPO_MOTIVO")->AsString()};
}

}  // namespace

IDetalhePedidoCabecalho* TF_DigitacaoPedido::DetalheAberto() const {
    if (DetalheCabecalho) return DetalheCabecalho();
    return F_DigitacaoPedidoDetalhe ? &CabecalhoDoDetalhe(*F_DigitacaoPedidoDetalhe) : nullptr;
}

// ------------------------------------------------------------------ registry check

QChar TF_DigitacaoPedido::ConsultaSituacaoClienteSEFAZ(double CodigoCliente, double CodigoEmpresa) {
    auto q = NovaQuery();
    q->SQL.SetText(sefaz::kSqlClienteConsulta);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(CodigoCliente);
    q->Open();
    const QString cgc = q->IsEmpty() ? QString() : q->FieldByName("CGC")->AsString();
    const QString uf = q->IsEmpty() ? QString() : q->FieldByName("UF")->AsString();
    if (q->IsEmpty() || q->FieldByName("TIPO_PESSOA")->AsString() != QLatin1String("J")) return QLatin1Char('H');
    try {
        const int r = SEFAZ->ConsultaCNPJ(CodigoEmpresa, cgc, uf);
        const QChar situacao = sefaz::SituacaoDoResultado(r);
        if (situacao == QLatin1Char('N')) return situacao;
        sefaz::TOcorrenciaSefaz o;
        o.CodigoCliente = CodigoCliente;
        o.Cgc = cgc;
        o.Resposta = SEFAZ->XMLCadastro.XML;
        o.Bloqueia = r == sefaz::kNaoHabilitado;
        sefaz::RegistraConsultaSefaz(o);
        return situacao;
    } catch (const std::exception&) {
        // The check never stops the save: a customer that could not be checked is "N".
        return QLatin1Char('N');
    }
}

void TF_DigitacaoPedido::ConsultaClienteNotaRemessaSituacaoSEFAZ() {
    IDetalhePedidoCabecalho* detalhe = DetalheAberto();
    if (!detalhe) throw base::Exception(kMsgSemDetalheValidacao);
    const double remessa = MainTable.FieldByName("CODIGO_CLIENTE_REMESSA")->AsFloat();
    const double categoria = MainTable.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat();
    db::TField* situacao = MainTable.FieldByName("SITUACAO_SEFAZ_REMESSA");
    if (remessa > 0 && categoria > 0) {
        auto cat = Consulta(kSqlValCategoria).com("SEQUENCIAL_CATEGORIA_PEDIDO", categoria).abre();
        const bool gera = !cat->IsEmpty() && cat->FieldByName("GERAR_NOTA_REMESSA")->AsInteger() == 1;
        if (gera && detalhe->ativaConsultaSEFAZ(categoria))
            situacao->SetAsString(ConsultaSituacaoClienteSEFAZ(remessa, EmpresaEscolhida()));
        else
            situacao->Clear();
        detalhe->MostraRemessaNegativada(Consulta(kSqlValBloqueioSefazRemessa).com("CODIGO_CLIENTE", remessa).existe());
    } else {
        situacao->Clear();
        detalhe->MostraRemessaNegativada(false);
    }
}

// ------------------------------------------------------------------ the header's validation

void TF_DigitacaoPedido::MainTableBeforePost(db::TDataSet*) {
    if (vSelecao || !validarGravacaoPedido) return;
    IDetalhePedidoCabecalho* detalhe = DetalheAberto();
    if (!detalhe) throw base::Exception(kMsgSemDetalheValidacao);

    db::TQuery& m = MainTable;
    auto campo = [&m](const char* nome) { return m.FieldByName(nome); };
    auto valor = [&m](const char* nome) { return m.FieldByName(nome)->Value(); };
    auto num = [&m](const char* nome) { return m.FieldByName(nome)->AsFloat(); };
    auto texto = [&m](const char* nome) { return m.FieldByName(nome)->AsString(); };
    const bool insercao = m.State() == db::TDataSetState::dsInsert;
    const bool edicao = m.State() == db::TDataSetState::dsEdit;
    // An insert has no old value: each rule says whether it applies to inserts.
    auto alterado = [&m, insercao](const char* nome) {
        if (insercao) return false;
        const db::TField* f = m.FieldByName(nome);
        return Alterado(f->Value(), f->OldValue());
    };
    AbreParametros();
    auto parametro = [this](const char* nome) {
        return Q_Parametros.IsEmpty() ? 0.0 : Q_Parametros.FieldByName(nome)->AsFloat();
    };
    if (!Q_VerificaPermissao.Active()) BuscaPermissaoUsuario();
    auto permissao = [this](const char* nome) {
        return Q_VerificaPermissao.IsEmpty() ? 0.0 : Q_VerificaPermissao.FieldByName(nome)->AsFloat();
    };
    const double empresaLista = EmpresaEscolhida();
    const Variant cliente = valor("CODIGO_CLIENTE");

    // 1. active category
    if (insercao || alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        if (!CategoriaPedidoAtiva(num("SEQUENCIAL_CATEGORIA_PEDIDO"))) {
            detalhe->Foca(TFoco::Categoria);
            throw base::EAbort();
        }
    }
    // 2. freight type
    campo("TIPO_FRETE")->SetAsString(TipoFrete(valor("CODIGO_MODALIDADE_FRETE")));
    // 3. ICMS groups of the stored items for a new category
    if (edicao && !campo("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull() && alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        auto q = Consulta(kSqlValGrupoIcms)
                            .com("DESTINO", valor("CODIGO_REGIAO_UF"))
                            .com("SEQUENCIAL_CATEGORIA_PEDIDO", valor("SEQUENCIAL_CATEGORIA_PEDIDO"))
                            .com("SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO"))
                            .abre();
        QStringList faltam;
        QString grupo;
        for (q->First(); !q->Eof(); q->Next()) {
            grupo = q->FieldByName("CODIGO_GRUPO_ICMS")->AsString();
            if (q->FieldByName("TEM_GRUPO")->AsInteger() == 0)
                faltam << q->FieldByName("CODIGO_PRODUTO")->AsString() + QLatin1Char(' ') +
                              q->FieldByName("DESCRICAO")->AsString().left(20);
        }
        if (!faltam.isEmpty()) {
            ui::Application()->MessageBox(kMsgGrupoIcms.arg(texto("SEQUENCIAL_CATEGORIA_PEDIDO"), texto("CODIGO_REGIAO_UF"),
                                                            grupo, faltam.join(QLatin1Char('\r'))),
                                          Caption(), ui::MB_ICONWARNING | ui::MB_OK);
            throw base::EAbort();
        }
    }
    // 4, 5. postal data of the customer's entity and of the customer
    if (!cliente.isNull()) {
        struct Cep {
            const QString& sql;
            const QString& semCep;
            const QString& semCidade;
        };
        for (const Cep& c : {Cep{kSqlValCepEntidade, kMsgEntidadeSemCep, kMsgEntidadeCepSemCidade},
                             Cep{kSqlValCepCliente, kMsgClienteSemCep, kMsgClienteCepSemCidade}}) {
            auto q = Consulta(c.sql).com("CODIGO_CLIENTE", cliente).abre();
            if (q->IsEmpty()) continue;
            q->Last();
            if (q->FieldByName("CEP")->IsNull()) Recusa(c.semCep, ui::mtWarning);
            if (q->FieldByName("ID_CIDADE")->IsNull()) Recusa(c.semCidade.arg(q->FieldByName("CEP")->AsString()), ui::mtWarning);
            if (q->FieldByName("CODIGO_MUNICIPIO_IBGE")->IsNull())
                Recusa(kMsgCidadeSemIbge.arg(q->FieldByName("ID_CIDADE")->AsString(), q->FieldByName("DESCRICAO")->AsString()),
                       ui::mtWarning);
        }
    }
    // 6. sales region
    if (campo("SEQUENCIAL_REGIAO_VENDA")->IsNull() || num("SEQUENCIAL_REGIAO_VENDA") == 0) {
        const Variant regiao = RetornaCampo(QStringLiteral("TORQA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                            QStringLiteral("CODIGO_CLIENTE"), QString(), cliente);
        if (regiao.isNull()) Recusa(kMsgClienteSemRegiao, ui::mtInformation);
        campo("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
    }
    const Variant regiao = valor("SEQUENCIAL_REGIAO_VENDA");
    // 7. reserved invoice number
    if (detalhe->NumeroReservadoVisivel()) {
        if (num("NUMERO_RESERVADO_NOTA") > 0 && texto("SERIE_RESERVADO_NOTA").isEmpty())
            Recusa(kMsgReservadoSemSerie, ui::mtWarning);
        geraRegistroNumeroReservado();
    }
    // 8. region permission
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        const bool ok = permissao("VISUALIZAR_PEDIDOS") != 0
                            ? Consulta(kSqlValRegiaoExiste).com("SEQUENCIAL_REGIAO_VENDA", regiao).existe()
                            : Consulta(kSqlValRegiaoDoUsuario)
                                  .com("SEQUENCIAL_REGIAO_VENDA", regiao)
                                  .com("USUARIO", RetornaUsuario())
                                  .existe();
        if (!ok) Recusa(kMsgRegiaoNaoPermitida, ui::mtError);
    }
    // 9. sales team
    if (vFiltro_digitacao_pedido != QLatin1String("E")) {
        campo("ID_EQUIPE_VENDA")->Clear();
    } else {
        if (texto("CODIGO_EQUIPE_VENDA").isEmpty()) Recusa(kMsgEquipeObrigatoria, ui::mtInformation);
        auto eqp = Consulta(kSqlValEquipe).com("CODIGO_EQUIPE_VENDA", valor("CODIGO_EQUIPE_VENDA")).abre();
        if (eqp->IsEmpty()) {
            ui::MessageDlg(kMsgEquipeSemPermissao.arg(RetornaUsuario()), ui::mtInformation, ui::mbOK);
            detalhe->Foca(TFoco::EquipeVenda);
            throw base::EAbort();
        }
        campo("ID_EQUIPE_VENDA")->SetValue(eqp->FieldByName("ID_EQUIPE_VENDA")->Value());
        campo("DESCRICAO_EQUIPE_VENDA")->SetValue(eqp->FieldByName("DESCRICAO")->Value());
        if (!Consulta(kSqlValRepresentanteDaEquipe)
                 .com("CODIGO_ENTIDADE_REPRESENTANTE", valor("CODIGO_ENTIDADE_REPRESENTANTE"))
                 .com("CODIGO_EQUIPE_VENDA", valor("CODIGO_EQUIPE_VENDA"))
                 .existe()) {
            ui::MessageDlg(kMsgRepresentanteForaDaEquipe, ui::mtWarning, ui::mbOK);
            detalhe->Foca(TFoco::Representante);
            throw base::EAbort();
        }
    }
    // 10. the agent
    codigo_agente = num("CODIGO_REPRESENTANTE");
    // 11. another order for the same delivery day
    if (parametro("VALIDAR_DUPLICIDADE_PEDIDO") == 1 && (edicao || insercao)) {
        auto q = Consulta(kSqlValPedidoDuplicado)
                            .com("SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO"))
                            .com("CODIGO_EMPRESA", empresaLista)
                            .com("CODIGO_CLIENTE", cliente)
                            .com("DATA_ENTREGA", valor("DATA_ENTREGA"))
                            .abre();
        if (!q->IsEmpty() &&
            ui::MessageDlg(kMsgPedidoDuplicado.arg(q->FieldByName("DATA_ENTREGA")->AsString(),
                                                   q->FieldByName("DATA_DIGITACAO")->AsString()),
                           ui::mtConfirmation, ui::mbYesNo) == ui::mrNo)
            throw base::EAbort();
    }
    // 12, 13. blocked customer, remittance customer negative at the tax authority
    if (texto("TIPO_ESPECIE_COBRANCA") != QLatin1String("CT")) {
        if (UltimoBloqueio(cliente).first == QLatin1String("B")) Recusa(kMsgClienteBloqueado, ui::mtError);
        const auto [tipo, motivo] = UltimoBloqueio(valor("CODIGO_CLIENTE_REMESSA"));
        if (tipo == QLatin1String("B") && motivo == QLatin1String("7")) Recusa(kMsgRemessaNegativada, ui::mtError);
    }
    // 14. customer of the representative
    if (!Consulta(kSqlValClienteDoRepresentante)
             .com("CODIGO_CLIENTE", cliente)
             .com("CODIGO_REPRESENTANTE", valor("CODIGO_REPRESENTANTE"))
             .existe())
        Recusa(kMsgClienteDeOutroRepresentante, ui::mtError);
    // 15. price table key (0 when no table has the number)
    {
        auto q = Consulta(kSqlValTabelaPreco)
                            .com("NUMERO_TABELA", valor("NUMERO_TABELA"))
                            .com("DESCENTRALIZADA", parametro("tabela_preco_descentralizada") == 1 ? 1.0 : 0.0)
                            .com("CODIGO_EMPRESA", empresaLista)
                            .abre();
        campo("SEQUENCIAL_TABELA_PRECO")->SetAsFloat(q->IsEmpty() ? 0 : q->FieldByName("sequencial_tabela_preco")->AsFloat());
    }
    const Variant tabela = valor("SEQUENCIAL_TABELA_PRECO");
    // 16. blocked price table
    {
        auto q = Consulta(kSqlValTabelaBloqueada).com("SEQUENCIAL_TABELA_PRECO", tabela).abre();
        if (!q->IsEmpty() && q->FieldByName("SITUACAO")->AsString() == QLatin1String("B"))
            Recusa(kMsgTabelaBloqueada, ui::mtError);
    }
    // 17. price table of the representative or the customer
    if (detalhe->TabelaPrecoHabilitada() && (edicao || insercao) &&
        !Consulta(kSqlValTabelaDoRepresentante)
             .com("SEQUENCIAL_TABELA_PRECO", tabela)
             .com("CODIGO_REPRESENTANTE", valor("CODIGO_REPRESENTANTE"))
             .com("CODIGO_CLIENTE", cliente)
             .existe())
        Recusa(kMsgTabelaDeOutroRepresentante, ui::mtWarning);
    // 18. payment condition key
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(RetornaCampo(QStringLiteral("TORQA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), valor("CODIGO_CONDICAO_PAGAMENTO")));
    const Variant condicao = valor("SEQUENCIAL_CONDICAO_PAGAMENTO");
    // 19. condition allowed for the customer's situation
    if (!Consulta(kSqlValCondicaoDaSituacao)
             .com("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao)
             .com("CODIGO_CLIENTE", cliente)
             .com("CODIGO_EMPRESA", valor("CODIGO_EMPRESA"))
             .existe())
        Recusa(kMsgCondicaoNaoAutorizada, ui::mtError);
    // 20. installments
    if (!Consulta(kSqlValParcelas).com("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao).existe())
        Recusa(kMsgCondicaoSemParcelas, ui::mtError);
    // 21. condition of the price table
    if (!Consulta(kSqlValCondicaoDaTabela)
             .com("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao)
             .com("NUMERO_TABELA", valor("NUMERO_TABELA"))
             .existe())
        Recusa(kMsgCondicaoForaDaTabela, ui::mtWarning);
    // 22. payment species
    if (parametro("busca_especie_cobranca_venda") == 0) {
        if (detalhe->especie_pagamento_cliente() != 0) {
            if (!Consulta(kSqlValEspecieDoCliente)
                     .com("ID_ESPECIE_COBRANCA", valor("ID_ESPECIE_COBRANCA"))
                     .com("CODIGO_CLIENTE", cliente)
                     .com("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao)
                     .existe()) {
                ui::MessageDlg(kMsgEspecieDoCliente, ui::mtError, ui::mbOK);
                detalhe->Foca(TFoco::EspeciePagamento);
                throw base::EAbort();
            }
        } else if (!Consulta(kSqlValEspecieDoRepresentante)
                        .com("ID_ESPECIE_COBRANCA", valor("ID_ESPECIE_COBRANCA"))
                        .com("CODIGO_REPRESENTANTE", valor("CODIGO_REPRESENTANTE"))
                        .com("SEQUENCIAL_CONDICAO_PAGAMENTO", condicao)
                        .existe()) {
            Recusa(kMsgEspecieDoRepresentante, ui::mtError);
        }
    }
    // 23. region rules
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        auto especies = [this, &regiao](const Variant& especie) {
            Q_EspecieCobranca.Close();
            Q_EspecieCobranca.ParamByName(QStringLiteral("sequencial_regiao_venda"))->SetValue(regiao);
            Q_EspecieCobranca.ParamByName(QStringLiteral("id_especie_cobranca"))->SetValue(especie);
            Q_EspecieCobranca.Open();
            return !Q_EspecieCobranca.IsEmpty();
        };
        if (especies(Variant::FromFloat(0)) && !especies(valor("ID_ESPECIE_COBRANCA")))
            Recusa(kMsgEspecieDaRegiao, ui::mtError);
        if (permissao("VISUALIZAR_PEDIDOS") != 0) {
            if (!Consulta(kSqlValAgenteDaRegiao)
                     .com("CODIGO_ENTIDADE_REPRESENTANTE", valor("CODIGO_ENTIDADE_REPRESENTANTE"))
                     .com("SEQUENCIAL_REGIAO_VENDA", regiao)
                     .existe())
                Recusa(kMsgAgenteForaDaRegiao, ui::mtInformation);
            if (permissao("VISUALIZAR_REGIOES") == 0 && !Consulta(kSqlValRegiaoDoUsuario)
                                                             .com("SEQUENCIAL_REGIAO_VENDA", regiao)
                                                             .com("USUARIO", RetornaUsuario().trimmed())
                                                             .existe())
                Recusa(kMsgRegiaoSemVisualizarTodas, ui::mtInformation);
        } else if (!Consulta(kSqlValAgenteDaRegiaoDoUsuario)
                        .com("CODIGO_ENTIDADE_REPRESENTANTE", valor("CODIGO_ENTIDADE_REPRESENTANTE"))
                        .com("SEQUENCIAL_REGIAO_VENDA", regiao)
                        .existe()) {
            Recusa(kMsgAgenteInvalidoOuRegiao, ui::mtInformation);
        }
    }
    // 24. order category of the representative or the customer
    bool retornoTerceiro = false;
    {
        auto parametros = Consulta(kSqlValFiltroCategoria).com("CODIGO_EMPRESA", empresaLista).abre();
        const Variant filtro = parametros->IsEmpty() ? Variant() : parametros->FieldByName("FILTRO_CATEGORIA_PEDIDO")->Value();
        const int f = filtro.isNull() ? 0 : int(filtro.toFloat());
        const QString* sql = f == 0 ? &kSqlValCategoriaDoAgente : f == 1 ? &kSqlValCategoriaDoCliente
                                                                 : (f == 2 || f == 3) ? &kSqlValCategoriaDeAmbos
                                                                                      : nullptr;
        // Other values are not provided for: no category query is built.
        if (sql) {
            auto q = Consulta(*sql)
                                .com("CODIGO_REPRESENTANTE", valor("CODIGO_REPRESENTANTE"))
                                .com("CODIGO_CLIENTE", cliente)
                                .com("SEQUENCIAL_CATEGORIA_PEDIDO", valor("SEQUENCIAL_CATEGORIA_PEDIDO"))
                                .com("CODIGO_EMPRESA", valor("CODIGO_EMPRESA"))
                                .abre();
            if (q->IsEmpty())
                Recusa(f == 0 ? kMsgCategoriaDoAgente : f == 1 ? kMsgCategoriaDoCliente : kMsgCategoriaDeAmbos,
                       ui::mtInformation);
            retornoTerceiro = q->FieldByName("RETORNO_BENEF_TERCEIRO")->AsInteger() == 1;
        }
    }
    // 25. customer of the representative, by entity; a third party's stock for a return
    {
        auto q = Consulta(kSqlValClienteDoAgente)
                            .com("CODIGO_REPRESENTANTE", valor("CODIGO_REPRESENTANTE"))
                            .com("CODIGO_ENTIDADE_CLIENTE", valor("CODIGO_ENTIDADE_CLIENTE"))
                            .abre();
        if (q->IsEmpty()) Recusa(kMsgClienteDeOutroAgente, ui::mtInformation);
        if (retornoTerceiro &&
            !Consulta(kSqlValAlmoxarifadoTerceiro).com("CODIGO_ENTIDADE", q->FieldByName("CODIGO_ENTIDADE")->Value()).existe())
            Recusa(kMsgSemAlmoxarifadoTerceiro.arg(q->FieldByName("CODIGO_ENTIDADE")->AsString(),
                                                   q->FieldByName("NOME")->AsString()),
                   ui::mtError);
    }
    // 26. category change of an order in shipping
    if (edicao && (texto("SITUACAO_PED") == QLatin1String("Expedido") || texto("SITUACAO_PED") == QStringLiteral("Em Expedição")) &&
        alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) {
        const db::TField* cat = campo("SEQUENCIAL_CATEGORIA_PEDIDO");
        auto q =
            Consulta(kSqlValConsistenciaCategorias).com("ANTERIOR", cat->OldValue()).com("NOVA", cat->Value()).abre();
        if (!q->IsEmpty() && q->FieldByName("ANTERIOR")->AsFloat() != q->FieldByName("NOVA")->AsFloat())
            Recusa(kMsgCategoriaConsistencia.arg(base::FormatFloat(QStringLiteral("0"), cat->OldValue().toFloat()),
                                                 base::FormatFloat(QStringLiteral("0"), cat->Value().toFloat())),
                   ui::mtInformation);
    }
    // 27. credit limit
    if ((insercao && num("VALOR_TOTAL") != 0) ||
        (edicao && (alterado("VALOR_TOTAL") || alterado("CODIGO_CLIENTE") || alterado("SEQUENCIAL_CATEGORIA_PEDIDO")))) {
        if (detalhe->UltrapassouLimiteCredito(0, false)) {
            ui::Application()->MessageBox(kMsgLimiteCredito, kCaptionAdvertencia, ui::MB_ICONWARNING | ui::MB_OK);
            throw base::EAbort();
        }
    }
    // 28. per-order limit
    if (detalhe->UltrapassouLimitePedido(0)) {
        ui::Application()->MessageBox(kMsgLimitePedido, kCaptionAdvertencia, ui::MB_ICONWARNING | ui::MB_OK);
        throw base::EAbort();
    }
    // 29. maximum discounts
    if (DescontoAcimaDoMaximo(num("DESCONTO_PROMOCIONAL"), detalhe->promocional_ate())) Recusa(kMsgDescontoPromocional, ui::mtError);
    if (DescontoAcimaDoMaximo(num("DESCONTO_ESPECIAL"), detalhe->especial_ate())) Recusa(kMsgDescontoEspecial, ui::mtError);
    if (DescontoAcimaDoMaximo(num("DESCONTO_DUPLICATA"), detalhe->financeiro_ate())) Recusa(kMsgDescontoFinanceiro, ui::mtError);
    // 30. delivery place
    campo("SEQUENCIAL_LOCAL_ENTREGA")->SetValue(detalhe->LocalEntregaEscolhido());
    // 31. commercial section
    {
        auto q = Consulta(kSqlValSecoesDoCliente)
                            .com("CODIGO_CLIENTE", cliente)
                            .com("ID_SECAO_COMERCIAL", valor("ID_SECAO_COMERCIAL"))
                            .abre();
        if (q->FieldByName("QTDE")->AsInteger() > 0) {
            if (!campo("ID_SECAO_COMERCIAL")->IsNull() && q->FieldByName("DA_SECAO")->AsInteger() == 0)
                Recusa(kMsgSecaoInvalida, ui::mtError);
        } else {
            campo("ID_SECAO_COMERCIAL")->Clear();
        }
    }
    auto categoria = Consulta(kSqlValCategoria).com("SEQUENCIAL_CATEGORIA_PEDIDO", valor("SEQUENCIAL_CATEGORIA_PEDIDO")).abre();
    auto daCategoria = [&categoria](const char* nome) {
        return categoria->IsEmpty() ? 0.0 : categoria->FieldByName(nome)->AsFloat();
    };
    // 32. SUFRAMA validity
    if (daCategoria("VALIDA_SUFRAMA") == 1) {
        auto q = Consulta(kSqlValSuframa).com("CODIGO_CLIENTE", cliente).abre();
        if (!q->IsEmpty() && !q->FieldByName("SUFRAMA")->AsString().isEmpty()) {
            const db::TField* validade = q->FieldByName("DATA_VALIDADE_SUFRAMA");
            // No validity date counts as expired, shown empty.
            if (base::DateOf(DataHoraServidor()) > (validade->IsNull() ? 0 : validade->AsDateTime())) {
                ui::MessageDlg(kMsgSuframaVencida.arg(validade->IsNull() ? QString() : validade->AsString()), ui::mtError, ui::mbOK);
                detalhe->SetCategoria_OK(false);
                throw base::EAbort();
            }
        }
    }
    // 33. order already grouped
    if (edicao && !detalhe->modifica_item() && num("PEDIDO_PLATAFORMA") == 1 &&
        RetornaConfigTorqa(QStringLiteral("utiliza_pedido_plataforma")).toString() == QLatin1String("1")) {
        auto q = Consulta(kSqlValPedidoAgrupado).com("SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO")).abre();
        if (q->FieldByName("TEM_DISTRIBUICAO")->AsInteger() != 0 && q->FieldByName("TEM_NOTA")->AsInteger() == 1)
            Recusa(kMsgPedidoAgrupado, ui::mtError);
    }
    // 34. invoiced order
    if (edicao && alterado("SITUACAO")) {
        auto q = Consulta(kSqlValPedidoFaturado).com("SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO")).abre();
        if (!q->IsEmpty() && q->FieldByName("SITUACAO")->AsString() == QLatin1String("F") &&
            q->FieldByName("SITUACAO_NFE")->AsString() != QLatin1String("D"))
            Recusa(kMsgPedidoFaturado, ui::mtError);
    }
    // 35. port of origin of an indirect export
    if (detalhe->ExportacaoVisivel() && detalhe->TemItens() && daCategoria("VENDA_EXPORTACAO_INDIRETA") > 0 &&
        !campo("SEQUENCIAL_PORTO")->IsNull() &&
        !Consulta(kSqlValPorto).com("SEQUENCIAL_PORTO", valor("SEQUENCIAL_PORTO")).existe()) {
        ui::MessageDlg(kMsgPortoInvalido, ui::mtWarning, ui::mbOK);
        detalhe->Foca(TFoco::PortoOrigem);
        throw base::EAbort();
    }
    // 36. the customer's registry situation (never refuses: a blocked customer is saved with "B")
    if ((insercao || alterado("CODIGO_CLIENTE") || alterado("SEQUENCIAL_CATEGORIA_PEDIDO")) &&
        detalhe->ativaConsultaSEFAZ(num("SEQUENCIAL_CATEGORIA_PEDIDO"))) {
        const QChar situacao = ConsultaSituacaoClienteSEFAZ(cliente.isNull() ? 0 : cliente.toFloat(), empresaLista);
        campo("SITUACAO_SINTEGRA")->SetAsString(situacao);
        detalhe->MostraSituacaoSefaz(TextoSituacaoSefaz(situacao), HabilitaPedidoManual(situacao));
    }
    // 37. the remittance customer's registry situation
    if (insercao || alterado("CODIGO_CLIENTE_REMESSA") || alterado("SEQUENCIAL_CATEGORIA_PEDIDO"))
        ConsultaClienteNotaRemessaSituacaoSEFAZ();
    // 38. order origin
    if (origem == QLatin1String("BO")) campo("ORIGEM")->SetAsString(QStringLiteral("R"));
    // 39. sales team of a returned-goods order
    if (vFiltro_digitacao_pedido == QLatin1String("E") && texto("ORIGEM") == QLatin1String("R") &&
        campo("CODIGO_EQUIPE_VENDA")->IsNull())
        Recusa(kMsgInformeEquipe, ui::mtWarning);
    // 40. commercial agreement discounts
    if (insercao || alterado("CODIGO_EMPRESA") || alterado("CODIGO_CLIENTE") || alterado("CODIGO_REPRESENTANTE") ||
        alterado("ID_ESPECIE_COBRANCA") || alterado("SEQUENCIAL_CONDICAO_PAGAMENTO") || alterado("ID_SECAO_COMERCIAL")) {
        Q_AcordoComercial.Close();
        auto par = [this](const char* nome, const Variant& v) {
            Q_AcordoComercial.ParamByName(QString::fromLatin1(nome))->SetValue(v);
        };
        par("codigo_empresa", valor("CODIGO_EMPRESA"));
        par("codigo_cliente", cliente);
        par("codigo_representante", valor("CODIGO_REPRESENTANTE"));
        par("seq_especie_cobranca", valor("ID_ESPECIE_COBRANCA"));
        par("seq_condicao_pagamento", valor("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        par("id_secao_comercial", Variant::FromFloat(num("ID_SECAO_COMERCIAL")));
        Q_AcordoComercial.Open();
        if (Q_AcordoComercial.IsEmpty()) {
            campo("CONDICAO_DESCONTO_VALOR")->Clear();
            campo("CONDICAO_DESCONTO_ACRESCER")->Clear();
        } else {
            Q_AcordoComercial.First();
            campo("CONDICAO_DESCONTO_VALOR")->SetValue(Q_AcordoComercial.FieldByName("CONDICAO_DESCONTO_VALOR")->Value());
            campo("CONDICAO_DESCONTO_ACRESCER")->SetValue(Q_AcordoComercial.FieldByName("CONDICAO_DESCONTO_ACRESCER")->Value());
        }
    }
    // 41. return invoice
    if (campo("NOTA_DEVOLUCAO")->IsNull() && detalhe->NotaDevolucaoVisivel()) {
        ui::MessageDlg(kMsgNotaDevolucao, ui::mtError, ui::mbOK);
        detalhe->Foca(TFoco::NotaDevolucao);
        throw base::EAbort();
    }
    // 42. sales sector
    if (num("SEQUENCIAL_REGIAO_VENDA") != 0) {
        auto q = Consulta(kSqlValSetorDaRegiao).com("SEQUENCIAL_REGIAO_VENDA", regiao).abre();
        if (!q->IsEmpty()) campo("SEQUENCIAL_SETOR_VENDA")->SetValue(q->FieldByName("SEQUENCIAL_SETOR_VENDA")->Value());
    }
    // 43. store-chain distribution switched off: its rows go at once, inside the save
    {
        const double antes = insercao ? 0 : campo("DISTRIBUICAO_REDE")->OldValue().toFloat();
        if (antes == 1 && num("DISTRIBUICAO_REDE") == 0) {
            auto itens = Consulta(kSqlValItensDoPedido).com("SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO")).abre();
            for (itens->First(); !itens->Eof(); itens->Next())
                Consulta(kSqlValApagaDistribuicaoRede)
                    .com("SEQUENCIAL_ITEM_PEDIDO", itens->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value())
                    .executa();
        }
    }
    // 44. delivery date required
    const double layout = parametro("layout_exportacao_dados");
    if ((layout == 3 || layout == 5) && campo("DATA_ENTREGA")->IsNull()) {
        ui::MessageDlg(kMsgDataEntrega, ui::mtInformation, ui::mbOK);
        detalhe->Foca(TFoco::DataEntrega);
        throw base::EAbort();
    }
    // 45, 46. active customer and representative
    if (!cliente.isNull() && cliente.toFloat() != 0) {
        const Variant entidade = RetornaCampo(QStringLiteral("TORQA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
                                              QStringLiteral("CODIGO_CLIENTE"), QString(), cliente);
        if (EntidadeAtiva(entidade.isNull() ? 0 : entidade.toFloat()) == 0) Recusa(kMsgClienteInativo, ui::mtError);
    }
    if (const Variant agente = valor("CODIGO_REPRESENTANTE"); !agente.isNull() && agente.toFloat() != 0) {
        const Variant entidade = RetornaCampo(QStringLiteral("TORQA_FIN.REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"),
                                              QStringLiteral("CODIGO_REPRESENTANTE"), QString(), agente);
        if (EntidadeAtiva(entidade.isNull() ? 0 : entidade.toFloat()) == 0) Recusa(kMsgAgenteInativo, ui::mtError);
    }
    // 47. freight charged to the customer
    if (FreteCobradoRecusado(valor("CODIGO_MODALIDADE_FRETE"), valor("COBRAR_FRETE_VENDA"))) Recusa(kMsgFreteCliente, ui::mtError);
}
