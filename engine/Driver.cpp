/*
 * Turns script lines into touches, keys, frames and queries against the engine. run() splits a
 * line into words, command() finds them in a table and launches the app if the command needs it,
 * and a cmd method checks the arguments before it acts. Game time moves only when a command steps
 * frames (wait, tap, drag), so queries in between see a standing game. The first finger lives in
 * touch_ and touchActive_, fingers 2 to 5 in fingers_. A command fails by returning false with an
 * error text, which ends the script.
 */
#include "engine/Driver.hpp"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/Label.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressTimer.hpp"
#include "engine/Sprite.hpp"

namespace eng {

namespace {

std::string point(Vec2 p) { return "[" + jsonNumber(p.x) + "," + jsonNumber(p.y) + "]"; }

// Design points lie within the screen; anything this far out is a slip, not a touch.
constexpr double kMaxCoordinate = 100000;
// The longest a wait or a drag may take: an hour of game time.
constexpr double kMaxSeconds = 3600;

// At most a short piece of what the script said, printable, for an error line.
std::string quoted(const std::string& s) {
    // With a limit of 24 characters, a 30-character word comes out as its first 24 followed by
    // dots. Bytes outside printable ASCII become '?', so a UTF-8 letter of two bytes shows as two
    // of them.
    std::string out = "'";
    for (size_t i = 0; i < s.size() && i < 24; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return out + (s.size() > 24 ? "...'" : "'");
}

bool parseFloat(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        // stod stops at the first character it cannot use, so comparing the count rejects trailing
        // text: "12x" uses 2 of 3 characters. It also accepts "nan" and "inf", which isfinite
        // turns away.
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool parseInt(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        // Text with no number, or one too large for long long, makes stoll throw and ends in the
        // catch; "3.5" stops at the point and fails here.
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// A touch can hit the node: it and all its ancestors are visible and none is scaled to 0.
bool hittable(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) return false;
    return true;
}

void walk(const Node* n, int depth, const std::function<void(const Node*, int)>& fn) {
    // Parents come before their children, and depth grows by one a level, so the depth numbers
    // alone are enough to rebuild the tree from a flat list.
    fn(n, depth);
    for (Node* c : n->sortedChildren()) walk(c, depth + 1, fn);
}

Vec2 worldCentre(const Node* n) {
    Size s = n->getContentSize();
    // The middle of the content box is taken in the node's own space and then converted, so the
    // scale, rotation and position of the ancestors are accounted for.
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

Driver::Driver(Engine& engine, RecordingAudio& audio, RecordingHost& host, Hooks hooks)
    : engine_(engine), audio_(audio), host_(host), hooks_(std::move(hooks)) {}

Driver::~Driver() { delete touch_; }

// Sends one phase for a finger above the first. Moved and Ended need a touch already in the map,
// as the slot would be null otherwise; cmdTouch checks this. Touch ids start at 0, so finger 2 has
// id 1, next to the first finger's 0.
void Driver::finger(int number, EventDispatcher::Phase phase, Vec2 p) {
    auto& slot = fingers_[number];
    if (phase == EventDispatcher::Phase::Began) slot = std::make_unique<Touch>(number - 1, p);
    else slot->moveTo(p);
    // The touch lives through its own dispatch: a handler may look at it to the end.
    std::unique_ptr<Touch> ended;
    // Ownership leaves the map before the erase, which would otherwise destroy the touch. The slot
    // reference is dead after this line, hence the choice of pointer on the next one.
    if (phase == EventDispatcher::Phase::Ended) ended = std::move(slot), fingers_.erase(number);
    Touch* t = ended ? ended.get() : slot.get();
    engine_.director->eventDispatcher().dispatchTouches(engine_.director->inputScene(), phase, {t});
}

void Driver::ensureLaunched() {
    if (launched_) return;
    // Set before the hook runs, so a nested call during the launch returns at once instead of
    // launching twice.
    launched_ = true;
    if (hooks_.launch) hooks_.launch();
}

void Driver::frame() { engine_.director->step(static_cast<float>(engine_.director->getAnimationInterval())); }

void Driver::wait(double seconds) {
    // Rounds to the nearest whole frame: at an interval of 1/60, 1 second gives 60 frames, while
    // 0.005 seconds is 0.3 of a frame and gives none.
    long n = std::lround(seconds / engine_.director->getAnimationInterval());
    for (long i = 0; i < n; ++i) frame();
}

void Driver::touchDown(Vec2 p) {
    // The previous touch is kept after its release and freed only here or in the destructor, so
    // its pointer stays valid after the Ended dispatch. Deleting null on the first touch is
    // harmless.
    delete touch_;
    touch_ = new Touch(0, p);
    touchActive_ = true;
    engine_.director->eventDispatcher().dispatchTouches(engine_.director->inputScene(), EventDispatcher::Phase::Began,
                                                        {touch_});
}

void Driver::touchMove(Vec2 p) {
    if (!touchActive_) return;
    touch_->moveTo(p);
    engine_.director->eventDispatcher().dispatchTouches(engine_.director->inputScene(), EventDispatcher::Phase::Moved,
                                                        {touch_});
}

void Driver::touchUp(Vec2 p) {
    if (!touchActive_) return;
    if (!(touch_->getLocation() == p)) touch_->moveTo(p);
    // Cleared before the dispatch, so the finger already counts as lifted while the handlers run.
    // The object itself stays alive for them.
    touchActive_ = false;
    engine_.director->eventDispatcher().dispatchTouches(engine_.director->inputScene(), EventDispatcher::Phase::Ended,
                                                        {touch_});
}

void Driver::key(int code) {
    auto& d = engine_.director->eventDispatcher();
    // Press and release go out with no frame between them. The input scene is looked up for each,
    // so if the press handler swaps the scene at once, the release goes to the new one.
    d.dispatchKey(engine_.director->inputScene(), code, true);
    d.dispatchKey(engine_.director->inputScene(), code, false);
}

std::string Driver::stateJson() const {
    // During a fade this is the incoming scene, although touches and keys still go to the outgoing
    // one; the "fading" field tells the two situations apart.
    Scene* s = engine_.director->getRunningScene();
    std::string out = "{\"scene\":" + jsonQuote(s ? s->sceneClassName() : std::string()) +
                      ",\"ended\":" + (engine_.director->isEnded() ? "true" : "false") +
                      ",\"touchEnabled\":" + (engine_.director->eventDispatcher().isEnabled() ? "true" : "false") +
                      ",\"fading\":" + (engine_.director->isInTransition() ? "true" : "false");
    if (hooks_.stateFields) {
        std::string f = hooks_.stateFields();
        // The hook returns fields without braces, so they join this object after a comma. An empty
        // result must add no comma, or the JSON would be invalid.
        if (!f.empty()) out += "," + f;
    }
    return out + "}";
}

// Gives one JSON object per node, parents first, and no lines when there is no scene. The class,
// picture, text, file, percent and name keys appear only for nodes that have them. "visible" is
// the node's own flag, so a node under a hidden parent can still say true.
std::vector<std::string> Driver::treeJson() const {
    std::vector<std::string> lines;
    Scene* s = engine_.director->getRunningScene();
    if (!s) return lines;
    walk(s, 0, [&](const Node* n, int depth) {
        std::string l = "{\"depth\":" + std::to_string(depth) + ",\"kind\":" + jsonQuote(n->kindName());
        if (!n->getClassName().empty()) l += ",\"class\":" + jsonQuote(n->getClassName());
        if (auto* sp = dynamic_cast<const Sprite*>(n)) l += ",\"picture\":" + jsonQuote(sp->getTexture());
        if (auto* lb = dynamic_cast<const Label*>(n)) l += ",\"text\":" + jsonQuote(lb->getString());
        if (auto* ps = dynamic_cast<const ParticleSystem*>(n)) l += ",\"file\":" + jsonQuote(ps->getFile());
        if (auto* pt = dynamic_cast<const ProgressTimer*>(n)) l += ",\"percent\":" + jsonNumber(pt->getPercentage());
        if (!n->getName().empty()) l += ",\"name\":" + jsonQuote(n->getName());
        // A node's position is in its parent's space, so the parent does the conversion. The root
        // has no parent and its position is written as it is.
        l += ",\"pos\":" +
             point(n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition());
        l += ",\"centre\":" + point(worldCentre(n));
        l += ",\"size\":" + point({n->getContentSize().width, n->getContentSize().height});
        l += ",\"scale\":" + point({n->getScaleX(), n->getScaleY()});
        l += ",\"rotation\":" + jsonNumber(n->getRotation());
        l += ",\"opacity\":" + std::to_string(n->getOpacity());
        l += std::string(",\"visible\":") + (n->isVisible() ? "true" : "false");
        l += ",\"z\":" + std::to_string(n->getLocalZOrder()) + ",\"tag\":" + std::to_string(n->getTag());
        l += ",\"actions\":" + std::to_string(n->getNumberOfRunningActions()) + "}";
        lines.push_back(l);
    });
    return lines;
}

std::string Driver::findJson(const std::string& picture) const {
    std::string out = "[";
    bool first = true;
    if (Scene* s = engine_.director->getRunningScene()) {
        walk(s, 0, [&](const Node* n, int) {
            auto* sp = dynamic_cast<const Sprite*>(n);
            // The picture name must match the texture name exactly. With no match, or no scene,
            // the answer is an empty array.
            if (!sp || sp->getTexture() != picture || !hittable(n)) return;
            if (!first) out += ",";
            first = false;
            out += point(worldCentre(n));
        });
    }
    return out + "]";
}

std::string Driver::hostJson() {
    std::string out = "[";
    bool first = true;
    for (auto& c : host_.take()) {
        if (!first) out += ",";
        first = false;
        out += "{\"class\":" + jsonQuote(c.classPath) + ",\"method\":" + jsonQuote(c.method) +
               ",\"signature\":" + jsonQuote(c.signature);
        // The key is left out when the call had no argument, which keeps that case distinct from
        // an empty string argument.
        if (c.arg) out += ",\"arg\":" + jsonQuote(*c.arg);
        out += "}";
    }
    return out + "]";
}

std::string Driver::soundsJson() {
    std::string out = "[";
    bool first = true;
    for (auto& r : audio_.take()) {
        if (!first) out += ",";
        first = false;
        out += "{\"op\":" + jsonQuote(r.op);
        if (!r.file.empty()) out += ",\"file\":" + jsonQuote(r.file);
        if (r.loop) out += ",\"loop\":true";
        if (r.id) out += ",\"id\":" + std::to_string(r.id);
        // The volume is written for this operation even when it is 0, whereas a false loop and a
        // zero id are left out.
        if (r.op == "musicVolume") out += ",\"volume\":" + jsonNumber(r.value);
        out += "}";
    }
    return out + "]";
}

namespace {

// The count n includes the command word itself: need(w, 3, error) asks for two arguments, and n ==
// 2 is the case that takes the singular.
bool need(const std::vector<std::string>& w, size_t n, std::string& error) {
    if (w.size() == n) return true;
    error = quoted(w[0]) + " takes " + std::to_string(n - 1) + " argument" + (n == 2 ? "" : "s");
    return false;
}

// Numbers within [-limit, limit]; the rest is a bad argument.
bool numbers(const std::vector<std::string>& w, size_t from, size_t count, std::vector<double>& v, std::string& error,
             double limit = kMaxCoordinate) {
    // Words are indexed without a bounds check, so callers check the word count first. Values are
    // appended to v, and those read before a bad word stay in it.
    for (size_t i = 0; i < count; ++i) {
        double d;
        if (!parseFloat(w[from + i], d)) {
            error = quoted(w[from + i]) + " is not a number";
            return false;
        }
        if (std::fabs(d) > limit) {
            error = quoted(w[from + i]) + " is out of range (at most " + jsonNumber(limit) + ")";
            return false;
        }
        v.push_back(d);
    }
    return true;
}

bool secondsArg(const std::string& word, double& out, std::string& error, const char* what) {
    std::vector<double> v;
    // The limit works on the absolute value, so -4000 is reported as out of range, while -5 passes
    // here and gets the message about negative time.
    if (!numbers({word}, 0, 1, v, error, kMaxSeconds)) return false;
    if (v[0] < 0) {
        error = std::string("a ") + what + " cannot take negative time";
        return false;
    }
    out = v[0];
    return true;
}

bool pointArg(const std::vector<std::string>& w, Vec2& p, std::string& error) {
    std::vector<double> v;
    // The order matters: need() must have confirmed three words before numbers() reads words 1 and
    // 2.
    if (!need(w, 3, error) || !numbers(w, 1, 2, v, error)) return false;
    p = Vec2(static_cast<float>(v[0]), static_cast<float>(v[1]));
    return true;
}

}  // namespace

const std::vector<Driver::Command>& Driver::commands() {
    // The flag marks commands that may run before the launch. The words down, move and up share
    // one method, which tells them apart by the first word.
    static const std::vector<Command> table = {
        {"pref", true, &Driver::cmdPref},
        {"missing", true, &Driver::cmdMissing},
        {"wait", false, &Driver::cmdWait},
        {"tap", false, &Driver::cmdTap},
        {"down", false, &Driver::cmdTouch},
        {"move", false, &Driver::cmdTouch},
        {"up", false, &Driver::cmdTouch},
        {"drag", false, &Driver::cmdDrag},
        {"key", false, &Driver::cmdKey},
        {"background", false, &Driver::cmdBackground},
        {"foreground", false, &Driver::cmdForeground},
        {"open", false, &Driver::cmdOpen},
        {"state", false, &Driver::cmdState},
        {"store", false, &Driver::cmdStore},
        {"host", false, &Driver::cmdHost},
        {"sounds", false, &Driver::cmdSounds},
        {"tree", false, &Driver::cmdTree},
        {"find", false, &Driver::cmdFind},
        {"shot", false, &Driver::cmdShot},
        {"quit", false, &Driver::cmdQuit},
    };
    return table;
}

// Expects at least one word; run() skips empty lines. The launch comes before the arguments are
// checked, so a known command with bad arguments still launches the app, while an unknown one does
// not.
bool Driver::command(const std::vector<std::string>& w, std::ostream& out, std::string& error, bool& quit) {
    for (const Command& c : commands()) {
        if (w[0] != c.name) continue;
        // Host preferences and missing methods given before anything else are in place before the launch.
        if (!c.beforeLaunch) ensureLaunched();
        Line line{w, out, error, quit};
        return (this->*c.run)(line);
    }
    error = "unknown command " + quoted(w[0]);
    return false;
}

bool Driver::cmdPref(Line& l) {
    const auto& w = l.words;
    if (!need(w, 4, l.error)) return false;
    const std::string& type = w[2];
    const std::string& v = w[3];
    auto& st = *engine_.store;
    if (type == "bool") {
        if (v != "true" && v != "false" && v != "1" && v != "0") {
            l.error = "a bool is true or false";
            return false;
        }
        st.setBoolForKey(w[1], v == "true" || v == "1");
    } else if (type == "int") {
        long long i;
        // Checked in 64 bits before the cast narrows it: 2147483648 parses but is refused, being
        // one above the largest int.
        if (!parseInt(v, i) || i < INT32_MIN || i > INT32_MAX) {
            l.error = quoted(v) + " is not an int";
            return false;
        }
        st.setIntegerForKey(w[1], static_cast<int>(i));
    } else if (type == "float") {
        double d;
        // The bound keeps the value within what a float can hold, so the cast below cannot
        // overflow.
        if (!parseFloat(v, d) || std::fabs(d) > 3.4e38) {
            l.error = quoted(v) + " is not a float";
            return false;
        }
        st.setFloatForKey(w[1], static_cast<float>(d));
    } else if (type == "string") {
        // Splitting on whitespace can never yield an empty word, so a pair of double quotes stands
        // for the empty string. For the same reason a value cannot contain spaces.
        st.setStringForKey(w[1], v == "\"\"" ? std::string() : v);
    } else {
        l.error = "the type is one of bool, int, float, string";
        return false;
    }
    return true;
}

bool Driver::cmdMissing(Line& l) {
    if (!need(l.words, 3, l.error)) return false;
    host_.removeMethod(l.words[1], l.words[2]);
    return true;
}

bool Driver::cmdWait(Line& l) {
    double seconds = 0;
    if (!need(l.words, 2, l.error) || !secondsArg(l.words[1], seconds, l.error, "wait")) return false;
    wait(seconds);
    return true;
}

bool Driver::cmdTap(Line& l) {
    Vec2 p;
    if (!pointArg(l.words, p, l.error)) return false;
    // A tap uses the first finger's touch, and touchDown would delete one that is still held.
    if (touchActive_) {
        l.error = "a touch is already down";
        return false;
    }
    touchDown(p);
    // One frame passes while the finger is down, so per-frame code sees the touch held. The
    // release is dispatched with no further frame.
    frame();
    touchUp(p);
    return true;
}

bool Driver::cmdTouch(Line& l) {
    Vec2 p;
    // pointArg insists on exactly three words, so the optional finger is cut off here. The copy is
    // made before the size check, and the min keeps it within a shorter line.
    std::vector<std::string> xy(l.words.begin(), l.words.begin() + std::min<size_t>(l.words.size(), 3));
    if (l.words.size() != 3 && l.words.size() != 4) {
        l.error = quoted(l.words[0]) + " takes X Y [FINGER]";
        return false;
    }
    if (!pointArg(xy, p, l.error)) return false;
    const std::string& c = l.words[0];
    long long number = 1;
    if (l.words.size() == 4 && (!parseInt(l.words[3], number) || number < 1 || number > 5)) {
        l.error = "a finger is 1 to 5";
        return false;
    }
    // Finger 1, named or implied, goes on to the touch_ path below; 2 to 5 are kept in the map.
    if (number > 1) {
        bool held = fingers_.count(static_cast<int>(number)) != 0;
        // A down needs a free finger, a move or up a held one. This is what guarantees finger() a
        // touch to move.
        if (c == "down" ? held : !held) {
            l.error = c == "down" ? "that finger is already down" : "that finger is not down";
            return false;
        }
        finger(static_cast<int>(number),
               c == "down"   ? EventDispatcher::Phase::Began
               : c == "move" ? EventDispatcher::Phase::Moved
                             : EventDispatcher::Phase::Ended,
               p);
        return true;
    }
    if (c == "down") {
        if (touchActive_) {
            l.error = "a touch is already down";
            return false;
        }
        touchDown(p);
        return true;
    }
    if (!touchActive_) {
        l.error = "no touch is down";
        return false;
    }
    c == "move" ? touchMove(p) : touchUp(p);
    return true;
}

bool Driver::cmdDrag(Line& l) {
    const auto& w = l.words;
    if (w.size() != 5 && w.size() != 6) {
        l.error = "'drag' takes X1 Y1 X2 Y2 [SECONDS]";
        return false;
    }
    std::vector<double> v;
    double seconds = 0.5;
    if (!numbers(w, 1, 4, v, l.error) || (w.size() == 6 && !secondsArg(w[5], seconds, l.error, "drag")))
        return false;
    if (touchActive_) {
        l.error = "a touch is already down";
        return false;
    }
    Vec2 a(static_cast<float>(v[0]), static_cast<float>(v[1])), b(static_cast<float>(v[2]), static_cast<float>(v[3]));
    // At least one step, so a drag of 0 seconds still moves. The default 0.5 seconds at an
    // interval of 1/60 gives 30 steps.
    long n = std::max(1L, std::lround(seconds / engine_.director->getAnimationInterval()));
    touchDown(a);
    for (long i = 1; i <= n; ++i) {
        frame();
        // Each point is worked out from the start rather than from the last point, so rounding
        // does not build up. With 30 steps, step 15 lies halfway and the last has a factor of 1.
        touchMove(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
    }
    touchUp(b);
    return true;
}

bool Driver::cmdKey(Line& l) {
    if (!need(l.words, 2, l.error)) return false;
    long long code;
    if (l.words[1] == "back") {
        code = KeyCode::BACK;
    } else if (!parseInt(l.words[1], code) || code < 0 || code > 100000) {
        l.error = "a key is 'back' or a key code";
        return false;
    }
    key(static_cast<int>(code));
    return true;
}

bool Driver::cmdBackground(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    // A hook that is not set counts as success with nothing done, unlike open and shot, which
    // report an error.
    if (hooks_.background) hooks_.background();
    return true;
}

bool Driver::cmdForeground(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    if (hooks_.foreground) hooks_.foreground();
    return true;
}

bool Driver::cmdOpen(Line& l) {
    if (!need(l.words, 2, l.error)) return false;
    // An overlong name is refused before it reaches the hook, and the message shows only its
    // start.
    if (l.words[1].size() > 64) {
        l.error = "no scene class " + quoted(l.words[1]);
        return false;
    }
    if (!hooks_.open) {
        l.error = "open is not available in this build";
        return false;
    }
    // The hook's text becomes the error itself, so an empty text means success and a failed open
    // ends the script.
    l.error = hooks_.open(l.words[1]);
    return l.error.empty();
}

bool Driver::cmdState(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    l.out << stateJson() << "\n";
    return true;
}

bool Driver::cmdStore(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    l.out << engine_.store->toJson() << "\n";
    return true;
}

bool Driver::cmdHost(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    l.out << hostJson() << "\n";
    return true;
}

bool Driver::cmdSounds(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    l.out << soundsJson() << "\n";
    return true;
}

bool Driver::cmdTree(Line& l) {
    if (!need(l.words, 1, l.error)) return false;
    // One line per node, so the number of lines varies and is zero when there is no scene.
    for (auto& t : treeJson()) l.out << t << "\n";
    return true;
}

bool Driver::cmdFind(Line& l) {
    const auto& w = l.words;
    if (w.size() < 2) {
        l.error = "'find' takes a picture name";
        return false;
    }
    std::string name = w[1];
    for (size_t i = 2; i < w.size(); ++i) name += " " + w[i];  // picture names may hold spaces
    l.out << findJson(name) << "\n";
    return true;
}

bool Driver::cmdShot(Line& l) {
    if (!need(l.words, 2, l.error)) return false;
    if (!hooks_.shot) {
        l.error = "shot is not available in this build";
        return false;
    }
    l.error = hooks_.shot(l.words[1]);
    return l.error.empty();
}

bool Driver::cmdQuit(Line& l) {
    // Only sets the flag that run() tests before reading the next line. Extra words are ignored,
    // and the app has been launched by then, as for other commands not marked as early.
    l.quit = true;
    return true;
}

// Returns 0 when the script ends or quits, and 2 at the first command that fails; later lines are
// then not read.
int Driver::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    bool quit = false;
    while (!quit && std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the script's own lines.
        ++number;
        // A '#' starts a comment wherever it stands, even inside a word, so no argument can
        // contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::vector<std::string> words;
        for (std::string w; ls >> w;) words.push_back(w);
        if (words.empty()) continue;
        std::string error;
        if (!command(words, out, error, quit)) {
            // Answers go out before the error text, which keeps them in order when both streams
            // share a terminal.
            out.flush();
            err << "line " << number << ": " << error << std::endl;
            return 2;
        }
        out.flush();
    }
    // A script that is empty or holds only early settings has not launched the app yet; after any
    // other successful command this does nothing.
    ensureLaunched();
    return 0;
}

}  // namespace eng
