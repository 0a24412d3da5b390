#include "module/printing/common/ImprimeC23.h"

#include "module/framework/U_TORQA.h"
#include "module/printing/common/LinhasMemo.h"
#include "module/printing/common/TextoImpressao.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"

namespace printing {

namespace {

const QString kDiversos = QStringLiteral("DIVERSOS");

QString configuracao(const char* chave, const char* padrao) {
    return base::Settings().value(QString::fromLatin1(chave), QString::fromLatin1(padrao));
}

class ImpressaoC23 {
public:
    ImpressaoC23(hostforms::TF_CertificadoInspecao*& form, const TLayoutC23& layout)
        : F(*form), L(layout), Q(*form->Q_Relatorio), P(layout.RDprint1 ? *form->RDprint1 : *form->RDprint2) {}

    void run() {
        memo_ = F.Memo1->Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        linhasMemoUsuario_ = F.Memo1->Lines().Count();

        // 1. The printer's settings.
        if (L.TamanhoQteLinhas) P.TamanhoQteLinhas = L.TamanhoQteLinhas;
        if (L.TamanhoQteColunas) P.TamanhoQteColunas = L.TamanhoQteColunas;
        if (L.OitoLpp) P.TamanhoQteLPP = print::Oito;
        P.FonteTamanhoPadrao = L.FonteTamanhoPadrao;

        // 2.
        LinhaAtual = L.LinhaInicial;
        Q.First();
        verificaColunas();
        if (F.ConsignatarioDocumento.isEmpty()) F.ConsignatarioDocumento = campo("CONSIGNATARIO");
        if (F.DestinoDocumento.isEmpty()) F.DestinoDocumento = campo("DESTINO");
        partes();
        observacaoInicial();
        data();
        marcaYendrav_ = configuracao("Printing/MarcaFixaYendrav", "CLIENTE EXEMPLO - S.I.F.: 0000");
        nomeClienteFixo_ = configuracao(L.Partes == PartesC23::GuiaLorvasi ? "Printing/NomeClienteFixoLorvasi"
                                                                           : "Printing/NomeClienteFixoPraxilo",
                                        "CLIENTE EXEMPLO LTDA");
        sifFixo_ = configuracao("Printing/SIFFixo", "S.I.F.: 0000");

        // 6. Items.
        while (!Q.Eof()) {
            if (usadas() == L.LinhasPorPagina) fimPagina(RodapeC23::PaginaCheia);
            for (int i = 0; i < L.Item.Quantidade; ++i) celula(L.Item.Celulas[i], LinhaAtual, RodapeC23::Final);
            const bool lorvasi = L.Partes == PartesC23::GuiaLorvasi;
            TotalQuantidadePagina += Q.FieldByName(lorvasi ? "NUMERO_VOLUMES" : "QUANTIDADE")->AsFloat();
            TotalPesoPagina += Q.FieldByName("PESO")->AsFloat();
            Q.Next();
            if (L.Certificado) UltimaLinhaItem = LinhaAtual;
            ++LinhaAtual;
            F.VerificaDiversos();
        }

        // 7. Closing line.
        const bool observacao = L.FechamentoPeloTexto ? !TextoObservacao.isEmpty()
                                                      : (L.Observacao == ModoObservacaoC23::LinhasMemo
                                                             ? !linhasMemo_.isEmpty()
                                                             : linhasMemoUsuario_ > 0);
        if (observacao || usadas() < L.LinhasPorPagina) {
            if (usadas() == L.LinhasPorPagina) fimPagina(RodapeC23::Observacao);
            if (LinhaAtual != L.LinhaInicial) {
                imprime(LinhaAtual, L.ColunaFechamento, ReplicaCaracter(QLatin1Char('*'), L.Asteriscos), L.FonteFechamento);
                ++LinhaAtual;
            }
        }

        // 8. Observation.
        switch (L.Observacao) {
        case ModoObservacaoC23::PedacosCorridos: pedacosCorridos(); break;
        case ModoObservacaoC23::TresPedacos: tresPedacos(); break;
        case ModoObservacaoC23::LinhasMemo: linhasMemo(); break;
        }
        // 9.
        if (L.ColunaTemperatura)
            imprime(LinhaAtual, L.ColunaTemperatura, QStringLiteral("Temp.: ") + graus(), print::comp17);
        // 10.
        rodape(RodapeC23::Final);
        if (L.Partes == PartesC23::GuiaLorvasi) {
            F.DiversosDefinido = false;
            F.Diversos = false;
        }
    }

private:
    void verificaColunas() {
        for (int i = 0; i < L.QuantidadeColunas; ++i)
            if (!Q.FindField(L.Colunas[i]))
                throw base::Exception(QStringLiteral("A consulta do relatório não tem a coluna %1 (%2).")
                                          .arg(QString::fromLatin1(L.Colunas[i]), QString::fromLatin1(L.Rotina)));
    }

    QString campo(const char* nome) const { return Q.FieldByName(nome)->AsString(); }
    static bool preenchido(const ui::TEdit* e) { return !Trim(e->Text()).isEmpty(); }
    QString graus() const { return F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text(); }
    int usadas() const { return LinhaAtual - L.LinhaInicial; }

    void partes() {
        switch (L.Partes) {
        case PartesC23::CertificadoDravena: {
            const QString sif = campo("SIF_EMPRESA") + QStringLiteral(" - ");
            Consignatario = preenchido(F.edit_consignatario) ? Trim(F.edit_consignatario->Text()) : campo("CONSIGNATARIO");
            Remetente = sif + (preenchido(F.edit_remetente) ? F.edit_remetente->Text() : campo("REMETENTE"));
            Embarcador = sif + (preenchido(F.edit_embarcador) ? F.edit_embarcador->Text() : campo("REMETENTE"));
            break;
        }
        case PartesC23::GuiaYendrav: Consignatario = campo("CONSIGNATARIO"); break;
        case PartesC23::GuiaDravena:
        case PartesC23::GuiaLorvasi:
        case PartesC23::CertificadoPraxilo:
            Consignatario = preenchido(F.edit_consignatario) ? F.edit_consignatario->Text() : campo("CONSIGNATARIO");
            Remetente = preenchido(F.edit_remetente) ? F.edit_remetente->Text() : campo("REMETENTE");
            if (L.Partes != PartesC23::CertificadoPraxilo)
                Embarcador = preenchido(F.edit_embarcador) ? F.edit_embarcador->Text() : campo("EMBARCADOR");
            break;
        }
    }

    // The certificates' observation text, and the guides' memo lines with the order's
    // certificate observation folded into a copy of the memo.
    void observacaoInicial() {
        if (L.Observacao != ModoObservacaoC23::LinhasMemo) {
            obsPedido_ = F.Q_Pedidos->FindField(QStringLiteral("OBSERVACAO_CERTIFICADO"))
                             ? F.Q_Pedidos->FieldByName(QStringLiteral("OBSERVACAO_CERTIFICADO"))->AsString()
                             : QString();
            TextoObservacao = Trim(memo_ + QLatin1Char(' ') + obsPedido_);
            return;
        }
        QString texto = memo_;
        const QString obs = campo("OBSERVACAO_CERTIFICADO");
        if (!Trim(obs).isEmpty())
            texto = L.DobraObservacaoSemTrim ? Trim(texto + QLatin1Char(' ') + obs) : Trim(Trim(texto) + QLatin1Char(' ') + obs);
        linhasMemo_ = LinhasExibicaoMemo(texto);
    }

    void data() {
        const base::TDateTime edicao = F.edit_data_emissao->Date();
        const base::TDateTime emissao = Q.FindField("DATA_EMISSAO") ? Q.FieldByName("DATA_EMISSAO")->AsDateTime() : 0;
        switch (L.Data) {
        case DataC23::EdicaoOuEmissao: DataImpressao = edicao > 0 ? edicao : emissao; break;
        case DataC23::EmissaoSeFaturamento:
            DataImpressao =
                ConsultaDataFaturamento(Q.FieldByName("CODIGO_EMPRESA")->AsInteger()).Respondeu ? emissao : base::Clock::Date();
            break;
        case DataC23::EdicaoOuFaturamento:
            if (edicao > 0) {
                DataImpressao = edicao;
            } else {
                // A null date is no date (not 30/12/1899): today.
                const auto faturamento = ConsultaDataFaturamento(Q.FieldByName("CODIGO_EMPRESA")->AsInteger()).Data;
                DataImpressao = faturamento ? *faturamento : base::Clock::Date();
            }
            break;
        }
    }

    // ---- printing

    void imprime(int linha, int coluna, const QString& texto, int fonte) {
        if (fonte == kPassoPadrao)
            P.Imp(linha, coluna, texto, print::clNone);
        else
            P.ImpF(linha, coluna, texto, print::TTipoFonte(fonte), print::clNone);
    }

    void fimPagina(RodapeC23 tipo) {
        rodape(tipo);
        if (L.Certificado && L.ColunaMarca)
            imprime(UltimaLinhaItem + L.DeslocamentoMarca, L.ColunaMarca, QStringLiteral("CONTINUA..."), L.FonteMarca);
        P.Novapagina();
        LinhaAtual = L.LinhaInicial;
        TotalQuantidadePagina = TotalPesoPagina = 0;
    }

    void linhaBloco(int coluna, const QString& texto, int fonte, RodapeC23 tipo = RodapeC23::Observacao) {
        if (usadas() >= L.LinhasPorPagina) fimPagina(tipo);
        imprime(LinhaAtual, coluna, texto, fonte);
        ++LinhaAtual;
    }

    void pedacosCorridos() {
        const int w = L.LarguraPedaco;
        qsizetype n = (Trim(memo_) + Trim(obsPedido_)).size();
        QString texto = TextoObservacao;
        while (n >= 2) {
            linhaBloco(L.ColunaObservacao, F.RemoveQuebraLinha(Trim(texto.left(w))), L.FonteObservacao);
            texto.remove(0, w);
            n = Trim(texto).size();
        }
    }

    // Up to three pieces; the third when the text is longer than two (none is lost).
    void tresPedacos() {
        const int w = L.LarguraPedaco;
        const qsizetype n = TextoObservacao.size();
        const qsizetype limites[] = {1, w, 2 * qsizetype(w)};
        for (int k = 0; k < 3; ++k) {
            if (n <= limites[k]) break;
            linhaBloco(L.ColunaObservacao, F.RemoveQuebraLinha(Trim(TextoObservacao.mid(k * w, w))), L.FonteObservacao,
                       k == 2 ? RodapeC23::AntesTerceiroPedaco : RodapeC23::Observacao);
            if (k == 2 && L.GrausAposTerceiroPedaco) linhaBloco(L.ColunaObservacao, graus(), print::comp17);
        }
    }

    void linhasMemo() {
        for (int i = 0; i < linhasMemo_.size(); ++i) {
            if (usadas() >= L.LinhasPorPagina) fimPagina(RodapeC23::EntreLinhasMemo);
            if (i == 0 || LinhaAtual == L.LinhaInicial) imprime(LinhaAtual, L.ColunaRotulo, QStringLiteral("OBS:"), L.FonteObservacao);
            const QString linha = L.Justifica ? JustificaTexto(linhasMemo_[i], L.LarguraPedaco) : linhasMemo_[i].left(L.LarguraPedaco);
            imprime(LinhaAtual, L.ColunaObservacao, QLatin1Char(' ') + linha, L.FonteObservacao);
            ++LinhaAtual;
        }
    }

    // ---- footer

    void rodape(RodapeC23 tipo) {
        for (int i = 0; i < L.Rodape.Quantidade; ++i) {
            const CelulaC23& c = L.Rodape.Celulas[i];
            if (vale(c.Condicao, tipo)) celula(c, c.Linha, tipo);
        }
    }

    bool vale(CondicaoC23 condicao, RodapeC23 tipo) const {
        switch (condicao) {
        case CondicaoC23::Sempre: return true;
        case CondicaoC23::SoFinal: return tipo == RodapeC23::Final;
        case CondicaoC23::ViasAcimaDeZero: return F.edVias->Value() > 0;
        case CondicaoC23::SeLacre: return !campo("NUMERO_LACRE").isEmpty();
        case CondicaoC23::ExcetoAntesTerceiro: return tipo != RodapeC23::AntesTerceiroPedaco || F.CheckBox2->Checked();
        case CondicaoC23::SoAntesTerceiro: return tipo == RodapeC23::AntesTerceiroPedaco && !F.CheckBox2->Checked();
        case CondicaoC23::ExcetoEntreLinhasMemo: return tipo != RodapeC23::EntreLinhasMemo;
        case CondicaoC23::SoEntreLinhasMemo: return tipo == RodapeC23::EntreLinhasMemo;
        }
        return true;
    }

    void celula(const CelulaC23& c, int linha, RodapeC23 tipo) {
        QString t = desdobramento(c.Desdobramento).value_or(texto(c, tipo));
        if (c.Corte) t = t.left(c.Corte);
        if (c.Largura && (c.Conteudo == ConteudoC23::CidadeEmpresa)) t = AlinhaDireita(t, c.Largura);
        if (t.isEmpty()) return;  // an empty field places nothing
        imprime(linha, c.Coluna, t, c.Fonte);
    }

    std::optional<QString> desdobramento(DesdobramentoC23 d) const {
        if (d == DesdobramentoC23::Nenhum || !F.CheckBox2->Checked()) return std::nullopt;
        const ui::TEdit* e = nullptr;
        switch (d) {
        case DesdobramentoC23::Nenhum: return std::nullopt;
        case DesdobramentoC23::Remetente: e = F.edtRemetente; break;
        case DesdobramentoC23::Embarcador: e = F.edtEmbarcador; break;
        case DesdobramentoC23::Marca: e = F.edtMarca; break;
        case DesdobramentoC23::Estabelecimento: e = F.edtEstabelecimentoOrigem; break;
        case DesdobramentoC23::PontoEmbarque: e = F.edtPontoEmbarque; break;
        }
        if (L.DesdobramentoSoPreenchido && e->Text().isEmpty()) return std::nullopt;
        return e->Text();
    }

    QString numero(const char* mascara, double v, int largura) const {
        return AlinhaDireita(base::FormatFloat(QString::fromLatin1(mascara), v), largura);
    }

    QString texto(const CelulaC23& c, RodapeC23) const {
        switch (c.Conteudo) {
        case ConteudoC23::Descricao: return campo("DESCRICAO");
        case ConteudoC23::Peso: return numero(",0.000", Q.FieldByName("PESO")->AsFloat(), c.Largura);
        case ConteudoC23::Quantidade: return numero(",0.00", Q.FieldByName("QUANTIDADE")->AsFloat(), c.Largura);
        case ConteudoC23::NaturezaVolume: return campo("NATUREZA_VOLUME");
        case ConteudoC23::NumeroVolumes: return numero(",0.00", Q.FieldByName("NUMERO_VOLUMES")->AsFloat(), c.Largura);
        case ConteudoC23::Embalagem: return campo("EMBALAGEM");
        case ConteudoC23::Notas: return campo("NOTAS");
        case ConteudoC23::Serie: return F.edSerie->Text();
        case ConteudoC23::TotalPeso: return numero(",0.000", TotalPesoPagina, c.Largura);
        case ConteudoC23::TotalQuantidade: return numero(",0.00", TotalQuantidadePagina, c.Largura);
        case ConteudoC23::Graus: return graus();
        case ConteudoC23::Temperatura: return QStringLiteral("Temp.: ") + graus();
        case ConteudoC23::Remetente: return Remetente;
        case ConteudoC23::RemetenteComSif: return campo("SIF_EMPRESA") + QStringLiteral(" - ") + Remetente;
        case ConteudoC23::RemetenteRegistro: return campo("REMETENTE");
        case ConteudoC23::Embarcador: return Embarcador;
        case ConteudoC23::EmbarcadorComSif: return campo("SIF_EMPRESA") + QStringLiteral(" - ") + Embarcador;
        case ConteudoC23::EmbarcadorRegistro: return campo("EMBARCADOR");
        case ConteudoC23::SifEmpresaNomeEmpresa:
            return campo("SIF_EMPRESA") + QStringLiteral(" - ") +
                   F.Q_Empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
        case ConteudoC23::Consignatario: return F.Diversos ? kDiversos : Consignatario;
        case ConteudoC23::Destino: return F.Diversos ? kDiversos : campo("DESTINO");
        case ConteudoC23::Placa: return campo("PLACA_VEICULO");
        case ConteudoC23::MeioTransporte: return campo("MEIO_TRANSPORTE");
        case ConteudoC23::HoraLacre: {
            const base::TDateTime hora = F.AdrockDateTimeEdit3->Time();
            return hora != 0 ? base::TimeToStr(hora) : QString();
        }
        case ConteudoC23::NumeroLacre: return campo("NUMERO_LACRE");
        case ConteudoC23::LacreSif: return campo("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + campo("SIF");
        case ConteudoC23::Vias: return base::FormatFloat(QStringLiteral("00"), F.edVias->Value());
        case ConteudoC23::ViasTexto: return F.edVias->Text();
        case ConteudoC23::Dia: return base::FormatDateTime(QStringLiteral("dd"), DataImpressao);
        case ConteudoC23::Mes: return NomeMes(DecompoeDataHora(DataImpressao).Mes);
        case ConteudoC23::AnoCurto: return base::FormatDateTime(QStringLiteral("yy"), DataImpressao);
        case ConteudoC23::AnoLongo: return base::FormatDateTime(QStringLiteral("yyyy"), DataImpressao);
        case ConteudoC23::PontoEmbarque: return campo("PONTO_EMBARQUE");
        case ConteudoC23::MarcaFantasia: return campo("NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") + campo("SIF_EMPRESA");
        case ConteudoC23::MarcaYendrav: return marcaYendrav_;
        case ConteudoC23::EstabelecimentoOrigem: return campo("ESTABELECIMENTO_ORIGEM");
        case ConteudoC23::CidadeEmpresa: return F.Q_Empresa->FieldByName(QStringLiteral("CIDADE"))->AsString();
        case ConteudoC23::Cidade: return campo("CIDADE");
        case ConteudoC23::NomeEmpresa: return F.Q_Empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
        case ConteudoC23::NomeClienteFixo: return nomeClienteFixo_;
        case ConteudoC23::NomeClienteSif: return nomeClienteFixo_ + QStringLiteral(" - SIF ") + campo("SIF");
        case ConteudoC23::SifFixo: return sifFixo_;
        }
        return {};
    }

    hostforms::TF_CertificadoInspecao& F;
    const TLayoutC23& L;
    db::TQuery& Q;
    print::TRDprint& P;
    QString memo_;
    int linhasMemoUsuario_ = 0;
    QStringList linhasMemo_;
    QString obsPedido_;
    QString marcaYendrav_, nomeClienteFixo_, sifFixo_;

    int LinhaAtual = 0;
    int UltimaLinhaItem = 0;
    double TotalQuantidadePagina = 0;
    double TotalPesoPagina = 0;
    base::TDateTime DataImpressao = 0;
    QString Consignatario, Remetente, Embarcador;
    QString TextoObservacao;
};

}  // namespace

QString SqlDataFaturamento() {
    return QStringLiteral("SELECT Torqa_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual ");
}

RespostaFaturamento ConsultaDataFaturamento(int64_t codigoEmpresa) {
    RespostaFaturamento r;
    try {
        auto q = NovaQuery();
        q->SQL.SetText(SqlDataFaturamento());
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
        q->Open();
        if (q->IsEmpty()) return r;
        r.Respondeu = true;
        db::TField* data = q->FieldByName(QStringLiteral("DATA_FATURAMENTO"));
        if (!data->IsNull()) r.Data = data->AsDateTime();
    } catch (const base::EDatabaseError&) {
        // No answer: the caller takes the workstation's date and the document still prints.
        r = {};
    }
    return r;
}

void ImprimeC23(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutC23& layout) {
    ImpressaoC23(F_CertificadoInspecao, layout).run();
}

}  // namespace printing
