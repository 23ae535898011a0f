#pragma once

#include "engine/state/Gozlenebilir.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

// A text field of a form bound to the controller's text:
// what the user types goes into the text (and the change callback), a
// change of the text from the controller shows in the field. The rule's
// message shows under the field once the user has left the field, or after
// `dogrula` (save); from then on it follows the typing. The line under the
// field keeps its space, so the form never moves when a message comes or goes.
class FormAlani : public QWidget
{
    Q_OBJECT
public:
    using Kural = std::function<std::optional<QString>(const QString&)>;
    struct Secenekler
    {
        bool rakam = false;     // digits only
        bool buyukHarf = false; // upper-cased as typed
        bool ortali = false;
        bool secerekAc = false; // a click selects the whole text
        // A password: hidden while the flag holds, with an eye button at its
        // end that inverts the flag (fields sharing one flag change together).
        Gozlenebilir<bool>* gizli = nullptr;
    };

    FormAlani(const QString& etiket, Gozlenebilir<QString>& metin, Kural kural, std::function<void(const QString&)> degisti,
              const Secenekler& s, QWidget* parent = nullptr);
    FormAlani(const QString& etiket, Gozlenebilir<QString>& metin, Kural kural, std::function<void(const QString&)> degisti,
              QWidget* parent = nullptr)
        : FormAlani(etiket, metin, std::move(kural), std::move(degisti), Secenekler{}, parent)
    {
    }

    QLineEdit* alan() const { return _alan; }
    QLabel* hataYazisi() const { return _hata; }
    // The eye button of a password field, or nullptr.
    class QAction* gozDugmesi() const { return _goz; }
    // Shows the rule's message now; true when the field is valid.
    bool dogrula();
    // Hides the message until the user leaves the field or `dogrula` runs again.
    void sifirla();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _goster(const std::optional<QString>& hata);
    Gozlenebilir<QString>& _metin;
    Kural _kural;
    std::function<void(const QString&)> _degisti;
    QLineEdit* _alan;
    QLabel* _hata;
    class QAction* _goz = nullptr;
    bool _secerekAc = false;
    bool _denetleniyor = false; // left once or checked: the message follows the text
};
