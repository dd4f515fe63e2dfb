/*
 * Declares the questions that can be put to a model element, as free functions whose first
 * argument, `self`, is the element asked. Elements go in as immutable handles, and an answer comes
 * back as a plain value, a handle or a `Many` sequence. In UML several of them build on one
 * another: the cardinality tests on the two bounds, and the telling apart of members on the names
 * they have in a namespace.
 */
#pragma once

// The query operations, after UML 2.3. Each answers for the element's own metaclass, whatever the
// handle through which it is asked. They raise for a null or destroyed element, and never answer
// a null sequence.

#include "platform/umlmm/elements.h"

namespace umlmm::queries {

// As an answer it may be empty but not null, so a caller can walk it untested. As the argument of
// `inherit` it may be null.
template <class T>
using Many = TQV::ImmutableSequence<T>;

Many<ImmutableElement> allOwnedElements(const ImmutableElement& self);
Boolean mustBeOwned(const ImmutableElement& self);

Many<ImmutableNamespace> allNamespaces(const ImmutableNamedElement& self);
// The namespace is an argument because names belong to it: an element imported under an alias goes
// by another name there than at home.
Boolean isDistinguishableFrom(const ImmutableNamedElement& self, const ImmutableNamedElement& n,
                              const ImmutableNamespace& ns);
String separator(const ImmutableNamedElement& self);
Many<ImmutablePackage> allOwningPackages(const ImmutableNamedElement& self);

// A sequence, since an element imported twice, once as A and once as B, has both names in the
// importing namespace.
Many<String> getNamesOfMember(const ImmutableNamespace& self, const ImmutableNamedElement& element);
Boolean membersAreDistinguishable(const ImmutableNamespace& self);
// For these two, `imps` is a set of one element, or of none if it is null.
Many<ImmutablePackageableElement> importMembers(const ImmutableNamespace& self,
                                                const ImmutablePackageableElement& imps);
Many<ImmutablePackageableElement> excludeCollisions(const ImmutableNamespace& self,
                                                    const ImmutablePackageableElement& imps);

Many<ImmutablePackageableElement> visibleMembers(const ImmutablePackage& self);
Boolean makesVisible(const ImmutablePackage& self, const ImmutableNamedElement& el);
String getName(const ImmutableElementImport& self);

Boolean isMultivalued(const ImmutableMultiplicityElement& self);
Boolean includesCardinality(const ImmutableMultiplicityElement& self, Integer cardinality);
// A range includes another if it reaches at least as far both ways: 0..5 includes 1..3, but not
// the reverse. `compatibleWith` asks the opposite, whether `self` fits into `other`.
Boolean includesMultiplicity(const ImmutableMultiplicityElement& self,
                             const ImmutableMultiplicityElement& other);
Integer lowerBound(const ImmutableMultiplicityElement& self);
// Not an Integer like the lower bound, because an upper bound may be unlimited.
UnlimitedNatural upperBound(const ImmutableMultiplicityElement& self);
Boolean compatibleWith(const ImmutableMultiplicityElement& self,
                       const ImmutableMultiplicityElement& other);
Boolean is(const ImmutableMultiplicityElement& self, Integer lower, Integer upper);

Boolean isConsistentWith(const ImmutableRedefinableElement& self,
                         const ImmutableRedefinableElement& redefinee);
// Here `self` is the redefining element; in `isConsistentWith` it is the redefined one, and the
// argument redefines it.
Boolean isRedefinitionContextValid(const ImmutableRedefinableElement& self,
                                   const ImmutableRedefinableElement& redefined);

Boolean conformsTo(const ImmutableType& self, const ImmutableType& other);
// Conformance runs upwards: a classifier conforms to itself and to its ancestors at any depth.
Boolean conformsToClassifier(const ImmutableClassifier& self, const ImmutableClassifier& other);
Many<ImmutableFeature> allFeatures(const ImmutableClassifier& self);
Many<ImmutableClassifier> parents(const ImmutableClassifier& self);
Many<ImmutableClassifier> allParents(const ImmutableClassifier& self);
// `self` is the ancestor that hands down, and `c` the heir.
Many<ImmutableNamedElement> inheritableMembers(const ImmutableClassifier& self,
                                               const ImmutableClassifier& c);
Boolean hasVisibilityOf(const ImmutableClassifier& self, const ImmutableNamedElement& n);
/// A null sequence stands for none.
Many<ImmutableNamedElement> inherit(const ImmutableClassifier& self,
                                    const Many<ImmutableNamedElement>& inhs);
Boolean maySpecializeType(const ImmutableClassifier& self, const ImmutableClassifier& c);

Many<ImmutableType> subsettingContext(const ImmutableProperty& self);
Boolean isNavigable(const ImmutableProperty& self);
Many<ImmutableParameter> returnResult(const ImmutableOperation& self);
Many<ImmutableProperty> allConnections(const ImmutableAssociationClass& self);

Boolean isComputable(const ImmutableValueSpecification& self);
Boolean isNull(const ImmutableValueSpecification& self);
// These four raise for anything but the literal of their type.
Integer integerValue(const ImmutableValueSpecification& self);
Boolean booleanValue(const ImmutableValueSpecification& self);
String stringValue(const ImmutableValueSpecification& self);
UnlimitedNatural unlimitedValue(const ImmutableValueSpecification& self);

/// An opaque expression is integral if its first body is a decimal number.
Boolean isIntegral(const ImmutableOpaqueExpression& self);
/// Raises unless it is integral.
Integer value(const ImmutableOpaqueExpression& self);
// Zero is where this differs from `isNonNegative`: it is not positive, yet it is non-negative.
Boolean isPositive(const ImmutableOpaqueExpression& self);
Boolean isNonNegative(const ImmutableOpaqueExpression& self);

ImmutableAssociation association(const ImmutableLinkAction& self);
// The interfaces are those of `classifier`, which need not be the component itself.
Many<ImmutableInterface> realizedInterfaces(const ImmutableComponent& self,
                                            const ImmutableClassifier& classifier);
Many<ImmutableInterface> usedInterfaces(const ImmutableComponent& self,
                                        const ImmutableClassifier& classifier);
ImmutableProperty metaclassEnd(const ImmutableExtension& self);
Many<ImmutableUseCase> allIncludedUseCases(const ImmutableUseCase& self);

} // namespace umlmm::queries
