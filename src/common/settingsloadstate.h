#pragma once

// Whether the console is putting the stored settings back into its controls.
// A handler that writes a setting when the operator changes it writes nothing
// then: the load is no choice of the operator. The station owns one; its
// start-up steps and the settings loader set it, the writers read it.
class SettingsLoadState {
public:
    bool loading() const { return m_loading; }
    void setLoading(bool on) { m_loading = on; }

private:
    bool m_loading = false;
};
