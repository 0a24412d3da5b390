// Opening and leaving the order detail: the show sequence, the close query, closing, the exit
// button, the page change, the delivery-date box and the customer's purchase-order number.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/DBGrid.h"

using namespace detalhe;

namespace {
bool Sim(const base::Variant& v) { return !v.isNull() && v.toFloat() == 1; }
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
void Cor(ui::TControl* c, bool habilitado) { c->SetColor(habilitado ? ui::clWindow : ui::clMenu); }
}  // namespace

base::Variant TF_DigitacaoPedidoDetalhe::Campo(const char* nome) const {
    if (!MainTable || !MainTable->Active()) return base::Variant();
    db::TField* f = MainTable->FindField(nome);
    return f ? f->Value() : base::Variant();
}

base::Variant TF_DigitacaoPedidoDetalhe::NumeroDigitado(const ui::TEdit* edit) {
    const QString t = edit->Text().trimmed();
    if (t.isEmpty()) return base::Variant();
    return base::Variant::FromFloat(base::StrToFloat(t));
}

void TF_DigitacaoPedidoDetalhe::AbreItens() {
    const base::Variant pedido = Campo("SEQUENCIAL_PEDIDO");
    Q_Item_Pedido.Close();
    Q_Item_Pedido.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
    Q_Item_Pedido.ParamByName(QStringLiteral("V_INDICE_DOLAR"))->SetAsFloat(vIndiceDolar);
    Q_Item_Pedido.Open();
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedido);
    Q_Peso.Open();
}

double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double seqPedido) {
    auto q = NovaQuery();
    q->SQL.SetText(kSqlQuantidadeItens);
    q->ParamByName(QStringLiteral("PEDIDO"))->SetAsFloat(seqPedido);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("QTD_ITENS")->AsFloat();
}

// Whether saving an order of the category checks the customer in the taxpayer registry: category
// 0 (none chosen yet) always does, an unknown category never.
bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double SequencialCategoria) {
    if (SequencialCategoria == 0) return true;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlCategoriaConsultaSefaz);
    q->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetAsFloat(SequencialCategoria);
    q->Open();
    return !q->IsEmpty();
}

// ------------------------------------------------------------------ showing

void TF_DigitacaoPedidoDetalhe::FormShow(ui::TObject* Sender) {
    db::TQuery& t = Cabecalho();
    TF_DigitacaoPedido* lista = Lista();
    const QString origem = Origem();
    const bool inserindo = t.State() == db::TDataSetState::dsInsert;
    const bool editando = t.State() == db::TDataSetState::dsEdit;
    modoAlteracao_ = editando;
    pedidoExcluido_ = false;
    pedidoDaTela_ = Campo("SEQUENCIAL_PEDIDO");
    LigaCabecalho();

    // 1. base and hooks
    TF_DetailGrid5::FormShow(Sender);
    OnCommit = [this](int k) { CommitObservacoes(k); };
    // 2. price-table columns of the items
    const bool multiTabela = RetornaConfigTorqa(QStringLiteral("MULTI_TABELA_APP_PEDIDO")).toFloat() == 1;
    for (const char* c : {"NUMERO_TABELA", "DESCRICAO_TABELA"})
        cxGridItens->ColumnByFieldName(QString::fromLatin1(c))->Visible = multiTabela;
    // 3. credit SQL and observations
    Q_Credito_Cliente.SQL.SetText(Q_CreditoCliente.SQL.Text());
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedidoDaTela_);
    Q_Observacoes->Open();
    Q_Observacoes->Edit();
    // 4. currency index and first flags
    ValidaIndiceDolar();
    vExigeInfPedidoCompraXML = 0;
    vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    permiteFechar = true;
    exibeMensagem = true;
    // 5. negotiated quantities, read by the item editor
    if (lista) {
        const bool variacao = Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() == 1;
        lista->vExibirQtdeNegociadaMixProduto = Texto(Campo("TIPO_QTDE_NEGOCIADA")) == QStringLiteral("P") && variacao;
        lista->vQtdeNegociadaPorItem = Texto(Campo("TIPO_QTDE_NEGOCIADA")) == QStringLiteral("I") && variacao;
    }
    // 6. the client's state decides the export page
    if (!inserindo) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlUfCliente);
        q->ParamByName(QStringLiteral("p_codigo_cliente"))->SetValue(NumeroDigitado(DBEdit4));
        q->Open();
        vUf_Cliente = q->IsEmpty() ? QString() : q->FieldByName("uf")->AsString();
        Tab_Exp->SetTabVisible(vUf_Cliente == QStringLiteral("EX"));
    }
    // 7. category pages
    ConfiguraAbasCategoria();
    // 8. commission and cuts
    vUpdateItemPedido = kSqlAlteraItem;
    UpdQ_Item_Pedido.ModifySQL.SetText(Parametro("altera_comissao_item_pedido").toFloat() != 0 ? kSqlAlteraItemComissao
                                                                                                : vUpdateItemPedido);
    const bool corte = Parametro("corte_automatico_pedido").toFloat() != 0;
    for (ui::TControl* b : {static_cast<ui::TControl*>(btnListaCortesProdutos), static_cast<ui::TControl*>(btnCortarProdutoPedido)}) {
        b->SetEnabled(corte);
        b->SetVisible(corte);
    }
    PopupMenu5->Items(4)->SetVisible(corte);
    PopupMenu5->Items(5)->SetVisible(corte);
    // 9. observation groups
    const int obsCorpo = int(Parametro("PED_EXIBIR_OBS_CORPO").toFloat());
    const int obsFaturamento = int(Parametro("PED_EXIBIR_OBS_FATURAMENTO").toFloat());
    gbObservacaoCorpoNota->SetVisible(obsCorpo == 1);
    gbObservacaoFaturamento->SetVisible(obsFaturamento == 1);
    const int largura = LarguraObservacao(pnObervacao->Width(), obsCorpo, obsFaturamento);
    for (ui::TGroupBox* g : {gbObservacaoPedido, gbObservacaoExpedicao, gbObservacaoCorpoNota, gbObservacaoFaturamento})
        g->SetWidth(largura);
    ui::AlignControls(pnObervacao);
    // 10. company parameters
    const base::Variant empresa = Campo("CODIGO_EMPRESA");
    const QString tabela = QStringLiteral("TORQA_VEN.PARAMETROS"), chave = QStringLiteral("CODIGO_EMPRESA");
    vFiltroCategoriaVenda = int(RetornaCampo(tabela, QStringLiteral("FILTRO_CATEGORIA_PEDIDO"), chave, QString(), empresa).toFloat());
    vFiltro_digitacao_pedido = Texto(RetornaCampo(tabela, QStringLiteral("FILTRO_DIGITACAO_PEDIDO"), chave, QString(), empresa));
    vCota_Estoque_Segmentar = Texto(RetornaCampo(tabela, QStringLiteral("COTA_ESTOQUE_SEGMENTAR"), chave, QString(), empresa));
    // 11. team panel and first control
    Panel_EquipeVenda->SetVisible(vFiltro_digitacao_pedido == QStringLiteral("E"));
    FirstTabField = vFiltro_digitacao_pedido == QStringLiteral("E") ? static_cast<QWidget*>(dbEquipeVenda) : DBEdit1;
    // 12. configuration
    limite_itens_pedido = int(RetornaConfigTorqa(QStringLiteral("limite_itens_pedido")).toFloat());
    pnlNumeroReservado->Hide();
    vUtilizaReplicacaoDados = RetornaConfigTorqa(QStringLiteral("utiliza_replicacao_dados"));
    if (vUtilizaReplicacaoDados.isNull()) vUtilizaReplicacaoDados = base::Variant::FromInt(0);
    vUtilizaLimiteCreditoRpl = Parametro("utiliza_limite_credito_rpl");
    // 13. client and load list
    vcodClienteAntigo = Campo("CODIGO_ENTIDADE_CLIENTE").toFloat();
    v_UF_Cliente = Texto(Campo("UF"));
    pnlOrdem->SetVisible(!lista || lista->vGerarRomaneioPedido == 0);
    // 14-15. completion flags
    modifica_item = false;
    inseriu = false;
    Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK = Secao_OK = false;
    NotaDevolucao_Ok = true;
    QuantidadePrevista_OK = true;
    DataEntrega_OK = Parametro("layout_exportacao_dados").toFloat() != 3;
    // 16. category
    const bool derivado = !Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
    const bool categoria = Texto(Campo("SITUACAO")) != QStringLiteral("F") && !derivado;
    DBEdit3->SetEnabled(categoria);
    B_Categoria->SetEnabled(categoria);
    Cor(DBEdit3, categoria);
    Panel_Secao->Hide();
    // 17. a changed order
    if (editando) {
        Visualiza_Descontos();
        vExigeInfQtdeAuxiliar = int(Campo("INFORMAR_QTDE_AUX_MOV_ESTOQUE").toFloat());
        ExibeNumeroReservado();
        Q_Cliente.Close();
        Q_Cliente.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(Campo("CODIGO_ENTIDADE_CLIENTE"));
        Q_Cliente.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
        Q_Cliente.Open();
        const bool porDia = !Q_Cliente.IsEmpty() && Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == QStringLiteral("D");
        Label20->SetCaption(porDia ? kTxtLimiteDia : kTxtLimitePedido);
        ExibeLimitesCliente();
    } else {
        TabSheet1->SetTabVisible(false);
        tabRemessaContaOrdem->SetTabVisible(false);
    }
    // 18. delivery place
    const bool outroLocal = !Campo("SEQUENCIAL_LOCAL_ENTREGA").isNull();
    Q_LocalEntrega.Close();
    Q_LocalEntrega.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
    Q_LocalEntrega.ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->SetAsFloat(0);
    Q_LocalEntrega.ParamByName(QStringLiteral("LOCAL_ENTREGA"))->SetAsFloat(outroLocal ? 1 : 0);
    Q_LocalEntrega.Open();
    if (outroLocal) check_outro->SetChecked(true);
    else check_enderecoprincipal->SetChecked(true);
    const bool temLocal = !Q_LocalEntrega.IsEmpty();
    auto local = [&](const char* c) { return temLocal ? Q_LocalEntrega.FieldByName(c)->AsString() : QString(); };
    lb_bairro_local_entrega->SetCaption(local("BAIRRO_LOCAL_ENTREGA"));
    lb_cidade_local_entrega->SetCaption(local("CIDADE_LOCAL_ENTREGA"));
    lb_cep_local_entrega->SetCaption(local("CEP_LOCAL_ENTREGA"));
    lb_uf_local_entrega->SetCaption(local("UF_LOCAL_ENTREGA"));
    // 19. credit and items
    vExecutouAtualizacaoLimiteCredCliente = false;
    AbreCreditoCliente();
    AbreItens();
    sair = false;
    // 20. species source, delivery date, registry situation
    if (editando) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlEspeciesPermitidasCliente);
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        q->ParamByName(QStringLiteral("CLIENTE"))->SetValue(Campo("CODIGO_CLIENTE"));
        q->Open();
        especie_pagamento_cliente = q->IsEmpty() ? 0 : 1;
    }
    CheckBox1->SetChecked(!Campo("DATA_ENTREGA").isNull());
    HabilitaDataEntrega();
    btnHabilitaPedido->SetEnabled(Texto(Campo("SITUACAO_SINTEGRA")) == QStringLiteral("N"));
    txtSituacaoConsultaSefaz->SetCaption(Texto(Campo("DESCRICAO_SITUACAO_SINTEGRA")));
    // 21. freight
    bool frete = false;
    if (Parametro("utiliza_frete_pedido").toFloat() == 1) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlVisualizaFrete);
        q->Open();
        frete = !q->IsEmpty() && q->FieldByName("VISUALIZA_FRETE_PEDIDO")->AsFloat() == 1;
    }
    for (ui::TControl* c : {static_cast<ui::TControl*>(chkCobrarFrete), static_cast<ui::TControl*>(lblValorFrete),
                            static_cast<ui::TControl*>(edtValorFrete)})
        c->SetVisible(frete);
    // 22. item commands
    AplicaComandosItem();
    // 23. the representative who types
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlRepresentanteUsuario);
        q->Open();
        vRepresentanteDigitando = !q->IsEmpty();
        vCodigoRepresentanteConectado = 0;
        vTipoRepresentante.clear();
        const QString condicao = Texto(Campo("CONDICAO_PEDIDO"));
        const bool aberto = condicao != QStringLiteral("FATURADO") && condicao != QStringLiteral("CANCELADO") &&
                            !Sim(Campo("PEDIDO_REFATURADO"));
        if (vRepresentanteDigitando) {
            vCodigoRepresentanteConectado = q->FieldByName("codigo_entidade")->AsFloat();
            vTipoRepresentante = q->FieldByName("tipo_agente")->AsString();
            if (inserindo) {
                t.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(q->FieldByName("codigo_entidade")->Value());
                t.FieldByName("CODIGO_REPRESENTANTE")->SetValue(q->FieldByName("codigo_representante")->Value());
                t.FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->FieldByName("fantasia")->Value());
                t.FieldByName("FORMA_PEDIDO")->SetValue(q->FieldByName("venda_padrao")->Value());
                if (Campo("CODIGO_EQUIPE_VENDA").isNull() && vFiltro_digitacao_pedido == QStringLiteral("E")) {
                    const QString equipe = RetornaEquipeVendaUsuario(q->FieldByName("codigo_representante")->AsFloat());
                    if (!equipe.isEmpty()) t.FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
                    dbEquipeVendaExit(dbEquipeVenda);
                }
            }
        } else if (inserindo) {
            for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"})
                t.FieldByName(c)->Clear();
        }
        if (!vRepresentanteDigitando && aberto) {
            DBEdit1->SetReadOnly(false);
            b_representante->SetEnabled(true);
        }
    }
    // 24. agent and client by mode; the representative rule is re-applied with the rights
    TabFretes->SetTabVisible(true);
    DBEdit1->SetEnabled(true);
    b_representante->SetEnabled(true);
    DBEdit4->SetEnabled(true);
    B_Cliente->SetEnabled(true);
    ReaplicaDireitos();
    B_Altera->SetEnabled(true);
    // 25. re-invoicing group, registry check
    const bool bo = origem == QStringLiteral("BO");
    gbAdicionaItensBO->SetVisible(bo);
    PopupMenu5->Items(7)->SetVisible(bo);
    PopupMenu5->Items(8)->SetVisible(bo);
    cxGridItens->ColumnByFieldName(QStringLiteral("QUANTIDADE_EXPEDIDO"))->Visible = bo;
    if (bo) HabilitaControles(gbAdicionaItensBO, CabecalhoEmEdicao() && Texto(Campo("SITUACAO_PED")) != QStringLiteral("Faturado"));
    bool sefaz = false;
    try {
        sefaz = ativaConsultaSEFAZ(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").toFloat());
    } catch (const std::exception&) {
        sefaz = false;  // the registry check is shown only when it can be asked
    }
    gbConsultaSefaz->SetVisible(sefaz);
    AjustaPainelCredito();
    if (Q_Item_Pedido.Active()) Q_Item_Pedido.First();
    // 26. return invoice
    v_codigo_pais_empresa = RetornaConfigTorqa(QStringLiteral("codigo_pais_empresa")).toFloat();
    v_total_itens_nota = RetornaConfigTorqa(QStringLiteral("total_itens_nota")).toFloat();
    const bool devolucao = editando && !Campo("NOTA_DEVOLUCAO").isNull();
    pnlNotaDevolucao->SetVisible(devolucao);
    NotaDevolucao_Ok = !devolucao;
    // 27. look-only
    if (origem == QStringLiteral("CO")) {
        B_Sair->SetEnabled(true);
        for (ui::TMenuItem* m : {Novo1, Grava1, Adiciona2, Exclui2}) m->SetEnabled(false);
    }
    // 28. transfer orders, closing caption
    VerificaOrdemTransferencia(pedidoDaTela_.toFloat());
    BloqueiaPedidoTransferencia();
    AtualizaQtdeNegociadaMix();
    // 29. price release and minimum prices
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlPermiteLiberarPreco);
        q->ParamByName(QStringLiteral("USUARIO"))->SetAsString(RetornaUsuario());
        q->Open();
        vPERMITE_LIBERAR_PRECO_VENDA = !q->IsEmpty() && q->FieldByName("PERMITE_LIBERAR_PRECO_VENDA")->AsFloat() == 1;
    }
    const bool variacao = Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() > 0;
    cxGridItens->ColumnByFieldName(QStringLiteral("QUANTIDADE_ITEM_FATOR"))->Visible = variacao;
    cxGridItens->ColumnByFieldName(QStringLiteral("PRECO_MINIMO"))->Visible = variacao;
    btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->text() == kTxtFechar && !derivado);
    btnLiberarPrecoVenda->SetVisible(vPERMITE_LIBERAR_PRECO_VENDA);
    AtualizaPrecoMinimoItens();
    // 30. store-chain distribution
    const bool rede = Campo("DISTRIBUICAO_REDE").toFloat() == 1;
    {
        const ui::TNotifyEvent clique = std::move(ckbDistribuicaoRede->OnClick);
        ckbDistribuicaoRede->OnClick = nullptr;
        ckbDistribuicaoRede->SetChecked(rede);
        ckbDistribuicaoRede->OnClick = clique;
    }
    tabDistribuicaoRede->SetTabVisible(rede);
    if (rede) AbreDistribuicao();
    // 31. mode
    HabilitaCamposPedido();
    atualizaCorSituacaoPedido();
    CarregaModalidadeFretePadrao();
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    AjustaPaineisCabecalho();
    // 32. credit request
    Q_ValidaBotaoSolicitaCredito.Close();
    Q_ValidaBotaoSolicitaCredito.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(RetornaEmpresa());
    Q_ValidaBotaoSolicitaCredito.Open();
    const bool temPermissao = !Q_ValidaBotaoSolicitaCredito.IsEmpty();
    ativarCredito_ = temPermissao && Q_ValidaBotaoSolicitaCredito.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO")->AsFloat() == 1;
    solicitarCredito_ = temPermissao && Q_ValidaBotaoSolicitaCredito.FieldByName("SOLICITAR_CREDITO")->AsFloat() == 1;
    B_SolicitaCredito->SetVisible(ativarCredito_);
    B_SolicitaCredito->SetEnabled(solicitarCredito_);
    B_SolicitaCredito->SetHint(solicitarCredito_ ? kTxtSolicitaCredito : kTxtSemPermissaoCredito);
    // 33. species and purchase-order number
    if (Parametro("busca_especie_cobranca_venda").toFloat() == 1) {
        DBEdit11->SetEnabled(false);
        Cor(DBEdit11, false);
        B_EspeciePagamento->SetEnabled(false);
    }
    if (PermiteAlterarPedidoCliente()) {
        DBEdit12->SetReadOnly(false);
        DBEdit12->SetEnabled(true);
    }
    // 34. page, payment situation, stock quota
    if (Tab_LocalEntrega->TabVisible()) PageControl1->SetActivePage(Tab_LocalEntrega);
    PageControl1->SetActivePage(Tab_Produto);
    pnlSituacaoPagamento->SetVisible(Texto(Campo("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT"));
    AjustaPainelCredito();
    vValidarCotaEstoqueComercial = Campo("UTILIZA_COTA_ESTOQUE").toFloat() == 1;
    // 35. redelivery history
    PgC_LocalEntrega->SetActivePage(TbS_Local);
    TbS_HistoricoReentrega->SetTabVisible(false);
    if (Campo("REENTREGA").toFloat() == 1) {
        Q_HistoricoReentrega.Close();
        Q_HistoricoReentrega.ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedidoDaTela_);
        Q_HistoricoReentrega.Open();
        if (!Q_HistoricoReentrega.IsEmpty()) {
            TbS_HistoricoReentrega->SetTabVisible(true);
            cxGrid_HistoricoReentrega->SetEnabled(true);
        }
    }
    // 36. observations of a distributed origin
    HabilitaObservacoesDistribuicao();
}

// ------------------------------------------------------------------ leaving

void TF_DigitacaoPedidoDetalhe::FormCloseQuery(ui::TObject*, bool& CanClose) {
    // Every close query judges the order afresh: a refusal of an earlier attempt never keeps
    // the screen from being left once the order passes.
    permiteFechar = true;
    sair = true;
    GravandoPedido = true;
    if (!MainTable || !MainTable->Active() || pedidoExcluido_) return;
    const bool temItens = Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty();
    const TPassosFechamento passos = PassosFechamento(Campo("FECHADO").toFloat() == 1, Origem(), temItens);
    if (passos.respondeComPermiteFechar) {
        CanClose = permiteFechar;
        return;
    }
    try {
        ValidaPedidoMinimo();
        ValidaPedidoCliente();
    } catch (const base::EAbort&) {
        CanClose = false;
        return;
    }
    if (passos.perguntaPrecoZerado && !PerguntaPrecoZerado()) {
        CanClose = false;
        return;
    }
    CanClose = permiteFechar;
}

bool TF_DigitacaoPedidoDetalhe::PerguntaPrecoZerado() {
    if (Q_Item_Pedido.State() == db::TDataSetState::dsEdit || Q_Item_Pedido.State() == db::TDataSetState::dsInsert)
        Q_Item_Pedido.Cancel();
    for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
        if (Q_Item_Pedido.FieldByName("VALOR_UNITARIO")->AsFloat() > 0) continue;
        if (Mostra(kMsgPrecoZerado) != ui::mrYes) return false;
        auto q = NovaQuery();
        q->SQL.SetText(kSqlExcluiPedidoRefaturado);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedidoDaTela_);
        q->ExecSQL();
        // The order is gone: nothing of it is written back and no save question is asked.
        pedidoExcluido_ = true;
        exibeMensagem = false;
        if (CabecalhoEmEdicao()) MainTable->Cancel();
        MainTable->CancelUpdates();
        Q_Item_Pedido.CancelUpdates();
        if (Q_Observacoes->State() == db::TDataSetState::dsEdit) Q_Observacoes->Cancel();
        return true;
    }
    return true;
}

void TF_DigitacaoPedidoDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    fechandoTela_ = true;
    struct Volta {
        bool& f;
        ~Volta() { f = false; }
    } volta{fechandoTela_};
    if (exibeMensagem) {
        // An observation typed alone is a change too: the base asks only about the header.
        const bool observacoes = Q_Observacoes && Q_Observacoes->State() == db::TDataSetState::dsEdit &&
                                 RegistroAlterado(Q_Observacoes);
        const bool cabecalho = MainTable && MainTable->CachedUpdates &&
                               (MainTable->UpdatesPending() || RegistroAlterado(MainTable));
        if (observacoes && !cabecalho && MainTable && !NO_Update) {
            const int resposta = ui::MessageDlg(siLang_F_DetailGrid5.GetTextOrDefault(QStringLiteral("IDS_1")),
                                                ui::mtConfirmation, ui::mbYesNoCancel);
            if (resposta == ui::mrYes) {
                PoeEmEdicao();
                Grava();
            } else if (resposta == ui::mrNo) {
                Q_Observacoes->Cancel();
            } else {
                Action = ui::caNone;
                SetModalResult(ui::mrNone);
            }
        } else {
            TF_DetailGrid5::FormClose(Sender, Action);
        }
    }
    // Cancel to the save question keeps the screen open: nothing is closed behind the user.
    if (Action == ui::caNone) return;
    if (!pedidoExcluido_) ValidaFecharAutomatico();
    const QString origem = Origem();
    if (origem == QStringLiteral("CA")) {
        sair = true;
        DBEdit1->SetEnabled(true);
        b_representante->SetEnabled(true);
        DBEdit4->SetEnabled(true);
        B_Cliente->SetEnabled(true);
    } else if (origem == QStringLiteral("BO")) {
        sair = true;
    }
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(ui::TObject* Sender) {
    if (PedidoOriundoDistribuicao() && (Q_Observacoes->State() == db::TDataSetState::dsEdit ||
                                        Q_Observacoes->State() == db::TDataSetState::dsInsert))
        Q_Observacoes->Post();
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick(Sender);
}

// ------------------------------------------------------------------ other handlers

void TF_DigitacaoPedidoDetalhe::PageControl1Change(ui::TObject*) {
    PageControl1->SetFocus();
    const bool semFaturamento = Campo("DATA_FATURAMENTO").isNull();
    DBMemo5->SetEnabled(semFaturamento);
    DBMemo2->SetEnabled(semFaturamento);
    if (PageControl1->ActivePage() == tabDistribuicaoRede) montaGridDistribuicaoRede();
    if (PageControl1->ActivePage() == tabComissao) AbreComissao();
    HabilitaObservacoesDistribuicao();
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click(ui::TObject*) {
    HabilitaDataEntrega();
    AbreCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega() {
    const bool marcado = CheckBox1->Checked();
    AdrockDBDateTimeEdit1->SetEnabled(marcado);
    if (marcado) {
        AdrockDBDateTimeEdit1->SetColor(ui::clWindow);
    } else {
        if (CabecalhoEmEdicao() && !Campo("DATA_ENTREGA").isNull()) MainTable->FieldByName("DATA_ENTREGA")->Clear();
        AdrockDBDateTimeEdit1->SetColor(ui::clMenu);
    }
}

void TF_DigitacaoPedidoDetalhe::CommitObservacoes(int Operacao) {
    if (Operacao == 0 && Q_Observacoes && Q_Observacoes->State() == db::TDataSetState::dsEdit) Q_Observacoes->Post();
}

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit(ui::TObject*) {
    if (!PermiteAlterarPedidoCliente() || Campo("PEDIDO_CLIENTE").isNull()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlAtualizaPedidoCliente);
    q->ParamByName(QStringLiteral("PEDIDO_CLIENTE"))->SetAsString(Campo("PEDIDO_CLIENTE").toString());
    q->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(Campo("SEQUENCIAL_PEDIDO").toFloat());
    q->ExecSQL();
}
