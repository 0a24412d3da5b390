#include "module/boleto/CobBancos.h"

#include "module/boleto/CobComum.h"

namespace boleto {

void RegistrarBancosPadrao(const RegistrarBanco& registrar) {
    cob::RegistrarCob707(registrar);
    cob::RegistrarCob237(registrar);
    cob::RegistrarCob001(registrar);
    cob::RegistrarCob004(registrar);
    cob::RegistrarCob275(registrar);
    cob::RegistrarCob356(registrar);
    cob::RegistrarCob033(registrar);
    cob::RegistrarCob341(registrar);
    cob::RegistrarCob453(registrar);
    cob::RegistrarCob422(registrar);
    cob::RegistrarCob399(registrar);
    cob::RegistrarCob479(registrar);
    cob::RegistrarCob409(registrar);
    cob::RegistrarCob347(registrar);
    cob::RegistrarCob653(registrar);
    cob::RegistrarCob745(registrar);
    cob::RegistrarCob748(registrar);
    cob::RegistrarCob756(registrar);
    cob::RegistrarCob104(registrar);
    cob::RegistrarCob246(registrar);
    cob::RegistrarCob212(registrar);
    cob::RegistrarCob643(registrar);
    cob::RegistrarCob224(registrar);
    cob::RegistrarCob021(registrar);
    cob::RegistrarCob604(registrar);
    cob::RegistrarCob329(registrar);
    cob::RegistrarCob457(registrar);
    cob::RegistrarCob094(registrar);
}

}  // namespace boleto
