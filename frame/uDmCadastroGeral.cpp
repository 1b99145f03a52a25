#include "frame/uDmCadastroGeral.h"

#include "frame/core/uException.h"
#include "frame/uDmPrincipal.h"

using namespace Qt::StringLiterals;

TDmCadastroGeral* DmCadastroGeral = nullptr;

TDmCadastroGeral::TDmCadastroGeral()
    : qryExcluir(TdmPrincipal::Principal()), qryPegar(TdmPrincipal::Principal()),
      QrySalvar(TdmPrincipal::Principal()), qryVinculos(TdmPrincipal::Principal()),
      QryPesquisar(TdmPrincipal::Secundaria())
{
    if (!DmCadastroGeral)
        DmCadastroGeral = this;
}

TDmCadastroGeral::~TDmCadastroGeral()
{
    if (DmCadastroGeral == this)
        DmCadastroGeral = nullptr;
}

TDataPacket TDmCadastroGeral::dspPesquisar()
{
    // Read from the first row even when the caller already walked the open query.
    QryPesquisar.Close();
    QryPesquisar.Open();
    TDataPacket pacote = TDataPacket::DaConsulta(QryPesquisar);
    QryPesquisar.Close();
    return pacote;
}

std::unique_ptr<TClientDataSet> TDmCadastroGeral::OpenSearch(const QStringList& Codigo,
                                                             const QVariantList& Parametros)
{
    QryPesquisar.setSQL(Codigo.join(u'\n'));
    QryPesquisar.SetParams(Parametros);
    auto tabela = std::make_unique<TClientDataSet>();
    tabela->SetData(dspPesquisar());
    return tabela;
}
