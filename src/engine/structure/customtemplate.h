#pragma once

#include <optional>
#include <vector>

#include "engine/prizes/payouts.h"
#include "engine/structure/level.h"

namespace tablemark {

// A saved structure with its settings and payouts; also the document of a template file.
// `config` is kept as stored (an older template may lack newer fields); loading lays it over
// the default settings.
struct CustomTemplate {
    QString id;
    QString name;
    std::vector<Level> levels;
    std::optional<Json> config;
    std::optional<PayoutStructure> payoutStructure;
};

template <class V>
void fields(V& v, CustomTemplate& t) {
    v("id", t.id);
    v("name", t.name);
    v("levels", t.levels);
    v("config", t.config, fieldio::OmitWhenEmpty);
    v("payoutStructure", t.payoutStructure, fieldio::OmitWhenEmpty);
}

}  // namespace tablemark
