#pragma once
// erp-host boleto remessa / retorno: remittance and return files from the command line.
//   remessa --titles LIST.json --out FILE [--layout cnab240|cnab400] [--teste] [--numero N]
//           [--data dd/mm/yyyy]   writes the remittance of a JSON list of titles
//   retorno FILE [--relatorio]    reads a return file; prints it as JSON or as the report
//   pdf --title FILE.json [--imagem PNG] [--ficha PNG] [--preview]   the slip as PDF and pictures
// Bad input gets a message on the error stream and status 1; nothing is written then.
#include "module/boleto/Cobranca.h"
#include "module/boleto/command/TituloJson.h"

#include <QStringList>

#include <functional>
#include <iosfwd>

namespace boletojson {

// A JSON array of titles into `titulos`; an error names the title (from 1) and the key.
void LerTitulos(const Json& json, boleto::TTituloList& titulos);
// What a return told of a title, under the model's property names.
Json TituloLidoJson(const boleto::TTitulo& t);

// `args` holds the options after the subcommand's name.
int ComandoRemessa(const QStringList& args, std::ostream& out, std::ostream& err);
// The slip of a JSON title by GerarPDF (prints the path), its pictures on request.
int ComandoPdf(const QStringList& args, std::ostream& out, std::ostream& err);
// `relatorio` makes the collection report (--relatorio); without it the option is refused.
int ComandoRetorno(const QStringList& args, std::ostream& out, std::ostream& err,
                   const std::function<QString(const boleto::TCobranca&)>& relatorio = {});

}  // namespace boletojson
