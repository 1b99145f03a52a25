#include "frame/uAdministracao.h"

#include "frame/uDmCadastroGeral.h"
#include "frame/uDmHistorico.h"
#include "frame/uDmImpressaoStatus.h"
#include "frame/uDmParametro.h"
#include "frame/uDmUsuario.h"
#include "frame/uDmUsuarioPerfil.h"
#include "frame/uDmUsuarioStatus.h"
#include "frame/uFrmConfigurarEstacao.h"
#include "frame/uFrmHistorico.h"
#include "frame/uFrmLogin.h"
#include "frame/uFrmParametrosCadastrar.h"
#include "frame/uFrmUsuarioCadastrar.h"
#include "frame/uFrmUsuarioPerfilCadastrar.h"
#include "frame/uFrmUsuarioPesquisar.h"
#include "frame/uRegistro.h"

using namespace Qt::StringLiterals;

void RegistrarAdministracao()
{
    TRegistro::DataModule<TdmParametro>(u"TdmParametro"_s);
    TRegistro::DataModule<TdmHistorico>(u"TdmHistorico"_s);
    TRegistro::DataModule<TdmUsuario>(u"TdmUsuario"_s);
    TRegistro::DataModule<TdmUsuarioPerfil>(u"TdmUsuarioPerfil"_s);
    TRegistro::DataModule<TdmUsuarioStatus>(u"TdmUsuarioStatus"_s);
    TRegistro::DataModule<TdmImpressaoStatus>(u"TdmImpressaoStatus"_s);
    TRegistro::DataModule<TDmCadastroGeral>(u"TDmCadastroGeral"_s);

    TRegistro::Janela<TfrmParametrosCadastrar>(u"TfrmParametrosCadastrar"_s);
    TRegistro::Janela<TfrmConfigurarEstacao>(u"TfrmConfigurarEstacao"_s);
    TRegistro::Janela<TfrmUsuarioCadastrar>(u"TfrmUsuarioCadastrar"_s);
    TRegistro::Janela<TfrmUsuarioPerfilCadastrar>(u"TfrmUsuarioPerfilCadastrar"_s);
    TRegistro::Janela<TfrmHistorico>(u"TfrmHistorico"_s);

    // The login's "..." opens the user search.
    TfrmLogin::DefinirPesquisaUsuario(&TfrmUsuarioPesquisar::Escolher);
}
