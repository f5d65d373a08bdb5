// Mechanisms: objects linked in a chain that pass messages along, shown by an
// object diagram and by an interaction diagram.
#include <algorithm>
#include <array>

#include "builders.h"
#include "vocabulary.h"

namespace kelvane::modelgen {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::array<std::string_view, 5> kVisibility = {"GLOBAL", "LOCAL", "PARAMETER", "FIELD",
                                                         "UNSPECIFIED"};
constexpr std::array<std::string_view, 5> kSynchronization = {"Simple", "Synchronous", "Balking",
                                                              "Timeout", "Asynchronous"};
constexpr std::array<std::string_view, 2> kFrequency = {"Aperiodic", "Periodic"};
constexpr std::array<std::string_view, 2> kDirection = {"FromClientToSupplier",
                                                        "ToClientFromSupplier"};
constexpr std::array<std::string_view, 2> kContainment = {"By Value", "By Reference"};

template <typename Draft>
bool nameTaken(std::span<const Draft> siblings, const std::string& name) {
    // Compares whole names, and only with siblings already stored, so it must run before the new
    // draft is pushed.
    return std::any_of(siblings.begin(), siblings.end(),
                       [&](const Draft& s) { return s.name == name; });
}

// `ordinal` is shared by all links of a scenario and holds the last number used, so messages are
// numbered through from 1: if the first link has two, the next link starts at 3.
LinkDraft makeLink(ElementFactory& factory, const std::string& supplier, int& ordinal) {
    LinkDraft link;
    link.key = factory.keys().take();
    // Each element draws from a stream of its own key. The order of draws within a stream is part
    // of the result: a new draw in the middle changes the values after it for the same seed.
    RandomSource random = factory.streamFor(link.key);
    link.label = std::string(random.pick(words::verbs())) + "s";
    link.supplier = supplier;
    if (random.percent(40)) link.clientVisibility = random.pick(Names(kVisibility));
    if (random.percent(30)) link.supplierVisibility = random.pick(Names(kVisibility));
    if (random.percent(20)) link.clientContainment = random.pick(Names(kContainment));
    if (random.percent(20)) link.supplierContainment = random.pick(Names(kContainment));
    int messages = random.between(1, 2);
    for (int i = 0; i < messages; ++i) {
        MessageDraft message;
        message.key = factory.keys().take();
        RandomSource own = factory.streamFor(message.key);
        message.name = words::operationName(own);
        // One suffix is enough, because a link gets at most two messages.
        if (nameTaken(std::span<const MessageDraft>(link.messages), message.name))
            message.name += "Again";
        message.ordinal = ++ordinal;
        if (own.percent(50)) message.synchronization = own.pick(Names(kSynchronization));
        if (own.percent(20)) message.frequency = own.pick(Names(kFrequency));
        if (own.percent(20)) message.direction = own.pick(Names(kDirection));
        if (own.percent(10)) message.documentation = words::sentence(own, own.between(4, 8));
        link.messages.push_back(std::move(message));
    }
    return link;
}

// Returns the first view of that name, or 0 if there is none, so it relies on object names being
// unique within the scenario.
int viewOf(const std::vector<ObjectViewDraft>& views, const std::string& name) {
    for (const ObjectViewDraft& view : views)
        if (view.name == name) return view.number;
    return 0;
}

NoteDraft makeNote(ElementFactory& factory, ViewNumbers& views, RandomSource& random) {
    NoteDraft note;
    note.key = factory.keys().take();
    RandomSource own = factory.streamFor(note.key);
    note.text = words::sentence(own, own.between(4, 9));
    // The caller's stream decides whether the note gets a number, while the text comes from the
    // note's own stream. Without a number the field keeps its default.
    if (random.percent(50)) note.number = views.take();
    return note;
}

}  // namespace

ScenarioDraft buildScenario(ElementFactory& factory, ViewNumbers& views,
                            const std::string& categoryName, std::span<const ClassDraft> classes) {
    ScenarioDraft made;
    made.key = factory.keys().take();
    made.number = views.take();
    RandomSource random = factory.streamFor(made.key);
    int objects = random.between(3, 5);
    for (int i = 0; i < objects; ++i) {
        ObjectDraft object;
        object.key = factory.keys().take();
        RandomSource own = factory.streamFor(object.key);
        object.name = std::string(own.pick(words::nouns()));
        // Links and views refer to objects by name, so a repeated noun gets its position: a second
        // "account" in third place becomes "account3".
        if (nameTaken(std::span<const ObjectDraft>(made.objects), object.name))
            object.name += std::to_string(i + 1);
        // With no classes there is nothing to pick from, and the object stays without a class
        // name. Otherwise the name is qualified, as in "Sales::Order".
        if (!classes.empty())
            object.className = categoryName + "::" +
                               classes[own.below(static_cast<std::uint32_t>(classes.size()))].name;
        if (own.percent(30)) object.persistence = own.percent(50) ? "Persistent" : "Transient";
        object.multiple = own.percent(10);
        object.documentation = factory.makeDocumentation(own, 20);
        made.objects.push_back(std::move(object));
    }
    int ordinal = 0;
    // Each object links to the next one and the last gets no link from the chain: three objects
    // give two links. All objects must exist by now, since a link needs its supplier's name.
    for (int i = 0; i + 1 < objects; ++i)
        made.objects[static_cast<std::size_t>(i)].links.push_back(
            makeLink(factory, made.objects[static_cast<std::size_t>(i) + 1].name, ordinal));
    // A shortcut from the first object to the last. With two objects it would repeat the chain's
    // only link. It comes after the chain, so its messages get the highest ordinals.
    if (objects > 2 && random.percent(30))
        made.objects[0].links.push_back(makeLink(factory, made.objects.back().name, ordinal));

    std::string title = "Scenario " + words::capitalised(random.pick(words::verbs())) + " " +
                        std::string(random.pick(words::nouns()));
    ObjectDiagramDraft& objectDiagram = made.objectDiagram;
    objectDiagram.key = factory.keys().take();
    objectDiagram.name = title;
    // Both diagrams point to the scenario through this number, which was taken before any view
    // number.
    objectDiagram.mechanism = made.number;
    InteractionDiagramDraft& interaction = made.interactionDiagram;
    interaction.key = factory.keys().take();
    interaction.name = title + " sequence";
    interaction.mechanism = made.number;
    for (std::size_t i = 0; i < made.objects.size(); ++i) {
        const ObjectDraft& object = made.objects[i];
        ObjectViewDraft view;
        view.key = factory.keys().take();
        view.number = views.take();
        view.name = object.name;
        // Objects stand at x 150, 400, 650 and so on, and y alternates between 300 and 400.
        view.x = 150 + 250 * static_cast<int>(i);
        view.y = 300 + 100 * static_cast<int>(i % 2);
        if (random.percent(10)) view.subobjects = random.between(2, 4);
        objectDiagram.objects.push_back(view);
        // The lifeline keeps the name and x of the object view but needs its own key and number,
        // as it is a separate view in another diagram. All lifelines share one height.
        ObjectViewDraft lifeline = view;
        lifeline.key = factory.keys().take();
        lifeline.number = views.take();
        lifeline.y = 100;
        lifeline.subobjects = 0;
        interaction.objects.push_back(lifeline);
    }
    // This view shows a class instead of an object of the scenario. It is appended after the
    // object views, so viewOf still finds an object first if the names are equal.
    if (!classes.empty() && random.percent(30)) {
        ObjectViewDraft instance;
        instance.key = factory.keys().take();
        instance.number = views.take();
        instance.name = classes[random.below(static_cast<std::uint32_t>(classes.size()))].name;
        instance.classInstance = true;
        instance.x = 150;
        instance.y = 600;
        objectDiagram.objects.push_back(instance);
    }
    // Runs after both diagrams have their object views; before that, viewOf would return 0 for the
    // ends.
    for (const ObjectDraft& object : made.objects) {
        for (const LinkDraft& link : object.links) {
            LinkViewDraft line;
            line.key = factory.keys().take();
            line.number = views.take();
            line.name = link.label;
            line.client = viewOf(objectDiagram.objects, object.name);
            line.supplier = viewOf(objectDiagram.objects, link.supplier);
            objectDiagram.links.push_back(line);
            for (const MessageDraft& message : link.messages) {
                MessageViewDraft arrow;
                arrow.key = factory.keys().take();
                if (random.percent(30)) arrow.number = views.take();
                arrow.name = message.name;
                // The arrow belongs to the line drawn just before, so the line needs its number
                // first.
                arrow.link = line.number;
                // An unset direction counts as client to supplier and gives 1.
                arrow.direction = message.direction == "ToClientFromSupplier" ? 2 : 1;
                objectDiagram.messages.push_back(arrow);
                InteractionMessageDraft call;
                call.key = factory.keys().take();
                if (random.percent(30)) call.number = views.take();
                call.label = message.name + "()";
                // Looked up among the lifelines, whose numbers differ from those of the same
                // objects in the object diagram.
                call.client = viewOf(interaction.objects, object.name);
                call.supplier = viewOf(interaction.objects, link.supplier);
                call.ordinal = message.ordinal;
                interaction.messages.push_back(call);
            }
        }
    }
    if (random.percent(10)) {
        InteractionMessageDraft self;
        self.key = factory.keys().take();
        self.label = "check()";
        // A call from the first lifeline to itself, without a counterpart in the object diagram.
        // Its ordinal follows the last message: after four messages it is 5.
        self.client = self.supplier = interaction.objects.front().number;
        self.ordinal = ordinal + 1;
        interaction.messages.push_back(self);
    }
    if (random.percent(30)) objectDiagram.notes.push_back(makeNote(factory, views, random));
    if (random.percent(20)) interaction.notes.push_back(makeNote(factory, views, random));
    return made;
}

}  // namespace kelvane::modelgen
