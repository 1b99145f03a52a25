// The one shape of every data module.
//
// A data module holds the SQL of one business class: its queries are private members
// prepared once on the main connection, and each operation the business class needs is
// one public method (list to a data packet, run a statement, read one value). Business
// classes reach the module through Modulo(), never through its queries; windows never
// include a data module. Conexao() gives the connection the queries run on, for the
// transactions and key reservations of the business class and of the module itself.
//
// There is one instance for the whole run, created at start-up in the fixed order the
// subsystems register, and reached through a global pointer named as the program names
// it (dmUsuario, dmParametro, ...). The first instance created sets the pointer and
// clears it when it goes; a test may create its own instance the same way.
//
//     class TdmExemplo;
//     extern TdmExemplo* dmExemplo;
//     class TdmExemplo : public TDataModule<TdmExemplo, &dmExemplo>
//     {
//     public:
//         static constexpr char16_t Descricao[] = u"de exemplos";
//         TdmExemplo();
//         TDataPacket Pesquisar(const QString& pNome) { return qryPesquisar.Listar({pNome}); }
//     private:
//         TQuery qryPesquisar;
//     };
#pragma once

#include "frame/core/uException.h"
#include "frame/data/uConexao.h"
#include "frame/data/uDataPacket.h"
#include "frame/data/uQuery.h"

#include <QString>

// The main connection of the run, on which every data module prepares its queries; an empty
// handle while none is set. The frame's main data module sets it when it connects and clears
// it when it goes, so that the data layer needs nothing above it.
TConexao ConexaoDosModulos();
void DefinirConexaoDosModulos(const TConexao& pConexao);

template <class T, T** Global> class TDataModule
{
public:
    TDataModule(const TDataModule&) = delete;
    TDataModule& operator=(const TDataModule&) = delete;

    // The module of the run; raises when start-up did not create it.
    static T& Modulo()
    {
        if (!*Global)
            throw Exception(QString::fromUtf16(u"O módulo de dados ") + QString::fromUtf16(T::Descricao) +
                            QString::fromUtf16(u" não foi criado."));
        return **Global;
    }

    // The main connection as it was when the module was created: the one its queries hold.
    const TConexao& Conexao() const { return FConexao; }

protected:
    TDataModule() : FConexao(ConexaoDosModulos())
    {
        if (!*Global)
            *Global = static_cast<T*>(this);
    }
    ~TDataModule()
    {
        if (*Global == static_cast<T*>(this))
            *Global = nullptr;
    }

private:
    TConexao FConexao;
};

// Rewrites the link rows of one owner as a whole: every row deleted by pExcluir (the
// owner's code as its one value), then pInserir run with (owner, code) for each row of the
// packet whose "Ativo" is 1. A packet without fields (a list never loaded) leaves the
// links as they are.
void RegravarVinculos(TQuery& pExcluir, TQuery& pInserir, int pDono, const TDataPacket& pPacote,
                      const QString& pCampoCodigo);
