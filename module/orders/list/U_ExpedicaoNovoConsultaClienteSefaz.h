#pragma once
// TF_ExpedicaoNovoConsultaClienteSefaz ("Consulta Cliente Sefaz"): before a load list goes to
// shipping, every customer and remittance customer of its orders is checked again against the
// state tax authority's registry. The dialog lists each order with the outcome in a fixed-width
// table, records an occurrence per lookup, blocks a customer reported as not enabled, writes the
// outcome on the order and tells the caller whether the release must be refused.
//
// The check runs once per showing. A row whose lookup or writes fail counts as not checked; a
// check stopped by a database error is raised to the caller after the dialog closes, so the
// release is refused instead of going on with the counts so far.
#include "module/framework/C_Single_Form5.h"
#include "platform/ui/Controls.h"

#include <QProgressBar>
#include <QTextEdit>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The taxpayer-registry lookup the check asks: 0 enabled, 1 not enabled, -1 nothing to ask (no
// usable answer); any other result means the registry could not be asked. XMLCadastro is the
// last answer's text.
class TConsultaCadastro {
public:
    virtual ~TConsultaCadastro() = default;
    virtual int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) = 0;
    virtual QString XMLCadastro() const = 0;
};
// Creates the dialog's own lookup instance; replaced by tests and by the registry lookup.
extern std::function<std::unique_ptr<TConsultaCadastro>()> CriaConsultaCadastro;

class TProgressBar : public ui::TWinControlT<QProgressBar> {
public:
    TProgressBar(QWidget* parent, const QString& name) : TWinControlT(parent, name) {}
    QString ClassName() const override { return QStringLiteral("TProgressBar"); }
};

class TRichEdit : public ui::TWinControlT<QTextEdit> {
public:
    TRichEdit(QWidget* parent, const QString& name) : TWinControlT(parent, name, ui::clWindow) {}
    QString ClassName() const override { return QStringLiteral("TRichEdit"); }
};

class TF_ExpedicaoNovoConsultaClienteSefaz : public TF_Single_Form5 {
public:
    explicit TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* owner = nullptr);
    ~TF_ExpedicaoNovoConsultaClienteSefaz() override;

    QString ClassName() const override { return QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"); }

    ui::TPanel* pnlTop;
    ui::TLabel* lblConsultandoRomaneio;
    TProgressBar* barraProgressoConsulta;
    ui::TPanel* pnlCenter;
    TRichEdit* redtResultado;

    bool bloqueado = false;
    double romaneioConsulta = 0;
    double qtdeNaoConsultado = 0;
    QString sMsg;
    std::unique_ptr<TConsultaCadastro> SEFAZ;

    // The lines of the result, each with its colour, as they were added.
    std::vector<std::pair<QString, QColor>> Linhas;

    void gerenciaConsultaClienteSefaz(double romaneio);
    void executaConsultaSefaz();
    bool validarPedidosSemConsulta();

    void FormCreate(ui::TObject* Sender);
    void FormDestroy(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormActivate(ui::TObject* Sender);

private:
    void ConsultaClientesRomaneio(double romaneio);
    void AdicionaLinha(const QString& linha, const QColor& cor);
    bool consultado_ = false;
    std::exception_ptr erro_;
};
