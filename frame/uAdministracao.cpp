/*
 * Hands the frame's data module and window classes to TRegistro by type, then gives the login form
 * the function that opens its user search. It keeps no state of its own: the results live in
 * TRegistro and TfrmLogin.
 */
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

void RegistrarAdministracao()
{
    TRegistro::DataModule<TdmParametro>();
    TRegistro::DataModule<TdmHistorico>();
    TRegistro::DataModule<TdmUsuario>();
    TRegistro::DataModule<TdmUsuarioPerfil>();
    TRegistro::DataModule<TdmUsuarioStatus>();
    TRegistro::DataModule<TdmImpressaoStatus>();
    TRegistro::DataModule<TDmCadastroGeral>();

    // TfrmUsuarioPesquisar is not in this list; here it is reached only through the function
    // pointer passed to TfrmLogin below.
    TRegistro::Janela<TfrmParametrosCadastrar>();
    TRegistro::Janela<TfrmConfigurarEstacao>();
    TRegistro::Janela<TfrmUsuarioCadastrar>();
    TRegistro::Janela<TfrmUsuarioPerfilCadastrar>();
    TRegistro::Janela<TfrmHistorico>();

    // The login's "..." opens the user search.
    TfrmLogin::DefinirPesquisaUsuario(&TfrmUsuarioPesquisar::Escolher);
}
